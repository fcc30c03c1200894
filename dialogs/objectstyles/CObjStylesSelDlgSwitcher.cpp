/*
 * Ties the dialog's switcher to the panel manager on the same boss and to the trees that show its
 * panels. Loading fills the manager, makes the object the current target and asks for the first
 * views. AddDialogPanel records a panel and its row in fPanels, and the other methods turn a row
 * into a widget ID to ask the manager about it. A switch loads if necessary and reaches the base
 * class only when the manager has a view. SelectionWidgetSelect brings the trees in line with a
 * row, by target for an effect's panel and by category node for the rest.
 */
#include "dialogs/objectstyles/CObjStylesSelDlgSwitcher.h"

#include "dialogs/objectstyles/EditedStyle.h"
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/host/LanguageTextUtils.h"
#include "platform/host/objectstyles/EffectsUI.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

// The languages of the user interface, by the panel that is made at once besides the drop shadow's.
constexpr uint16 kLanguagesOfNoFurtherPanel[] = {LXLocaleId::kEnglish, 2, 5, 33, 34, 35};
constexpr uint16 kLanguageOfFillPanel = 7;
constexpr uint16 kLanguageOfDropShadowPanel = 12;
constexpr uint16 kLanguageOfInnerShadowPanel = 22;

// The node ID is built for the object target, so this finds the effect's panel for the whole
// object and not that of another target.
int32 IndexOfEffect(const IXPPanelManager* manager, const char* panelName)
{
    return manager->GetPanelIndex(EffectsDlgNodeID::Create(panelName, IXPAttributeSuite::kTargetObject));
}

int32 IndexOfFurtherPanel(const IXPPanelManager* manager, uint16 language, int32 dropShadow)
{
    switch (language) {
    case kLanguageOfFillPanel:
        // The fill panel is found by the name in its record, not through an effect's node ID, and
        // the first match wins.
        for (int32 i = 0; i < manager->GetNumPanelRecords(); ++i) {
            if (const PanelInfoRecord record = manager->GetNthPanelRecord(i); record.name == kFillPanelName)
                return manager->GetPanelIndex(record.panelID);
        }
        // With no such record the answer is the drop shadow, whose view the caller has already
        // asked for, so the second request merely repeats the first.
        return dropShadow;
    case kLanguageOfDropShadowPanel: return dropShadow;
    case kLanguageOfInnerShadowPanel: return IndexOfEffect(manager, kInnerShadowPanelName);
    default: return IndexOfEffect(manager, kBevelEmbossPanelName);
    }
}

/// The manager may put off a panel's view until someone asks for it.
void MakeFirstViews(IXPPanelManager* manager)
{
    const uint16 language = GetUserLanguage();
    const int32 dropShadow = IndexOfEffect(manager, kDropShadowPanelName);
    // The view itself is not used; the call is there to have it made.
    manager->GetPanelView(manager->GetPanelWidgetID(dropShadow));
    // Language 5 is in the list and stops here. Language 22 goes on to the inner shadow, and one
    // that is neither in the list nor a case of the switch gets bevel and emboss.
    if (std::ranges::count(kLanguagesOfNoFurtherPanel, language) == 0)
        manager->GetPanelView(manager->GetPanelWidgetID(IndexOfFurtherPanel(manager, language, dropShadow)));
}

// Expects an empty list, since a second call would add the names again.
void ListTargets(IStringListControlData* list)
{
    const auto effects = UtilsBoss::QueryUtils<IXPUtils>();
    const auto names = UtilsBoss::QueryUtils<IXPUIUtils>();
    for (int32 i = 0; i < effects->GetNumTargets(); ++i)
        list->AddString(names->GetTargetName(effects->GetNthTarget(i)));
}

// With no controller or nothing selected, DeselectAll is not called, so nobody is notified of a
// change that did not happen.
void ClearSelection(const IControlView* tree, bool16 notify)
{
    if (InterfacePtr<ITreeViewController> selection{tree}; selection && !selection->GetSelectedItems().empty())
        selection->DeselectAll(notify, /*changeHilite=*/true);
}

// An invalid node, or one that is already selected, leaves the selection as it is and sends no
// notification.
void SelectAlone(const IControlView* tree, const NodeID& node, bool16 notify)
{
    const InterfacePtr<ITreeViewController> selection{tree};
    if (!selection || !node.IsValid() || IndexIn(selection->GetSelectedItems(), node) != kNotFound)
        return;

    selection->DeselectAll(notify, /*changeHilite=*/true);
    selection->Select(node, notify, /*changeHilite=*/true);
}

} // namespace

void CObjStylesSelDlgSwitcher::LoadDialogPanels()
{
    const InterfacePtr<IXPPanelManager> manager{this};
    manager->LoadPanels();
    // Set before the effects UI is prepared and the first views are made, so whatever those calls
    // lead to finds the panels marked as loaded.
    fPanelsLoaded = true;

    const auto effectsUI = UtilsBoss::QueryUtils<IXPUIUtils>();
    effectsUI->PrepareDialog(this);
    effectsUI->SetCurrentTarget(this, IXPAttributeSuite::kTargetObject);
    // Comes after LoadPanels because it looks the panels up among the manager's records.
    MakeFirstViews(manager);
}

void CObjStylesSelDlgSwitcher::AddDialogPanel(IControlView* panel, const LXString&, int32 position,
                                              bool16 autoVisible)
{
    PreDirty();
    QueryGroupPanelControlData()->AddWidget(panel, position, /*invalidate=*/true);
    panel->Hide();

    // With four panels, kLastPosition gives row 4, just past the last one.
    const int32 row = position == kLastPosition ? LengthOf(fPanels) : position;
    // Runs before the new entry is added, so it can move only the older rows.
    MakeRoomForRow(row);
    // The entry goes to the end of fPanels whatever its row. Inserted at row 1 among three panels,
    // it is element 3 with listIndex 1, so look at listIndex and not at the order of the vector.
    fPanels.push_back(
        {.panelID = panel->GetWidgetID(), .listIndex = row, .inList = autoVisible, .autoVisible = autoVisible});
}

IControlView* CObjStylesSelDlgSwitcher::GetDialogPanel(const WidgetID& id)
{
    // Asking may make a view that the manager had put off.
    return Peek<IXPPanelManager>(this)->GetPanelView(id);
}

void CObjStylesSelDlgSwitcher::SwitchDialogPanel(int32 row, bool16 validateCurrent)
{
    LoadIfNecessary();
    const InterfacePtr<IXPPanelManager> manager{this};
    // The row is looked up in fPanels first. If that gives no valid ID, the row is taken as the
    // manager's own panel index.
    WidgetID id = GetPanelWidgetID(row);
    if (!id.IsValid())
        id = manager->GetPanelWidgetID(row);
    if (id.IsValid() && manager->GetPanelView(id))
        CSelectableDialogSwitcher::SwitchDialogPanel(row, validateCurrent);
}

void CObjStylesSelDlgSwitcher::SwitchDialogPanelByID(const WidgetID& id)
{
    LoadIfNecessary();
    if (Peek<IXPPanelManager>(this)->GetPanelView(id))
        CSelectableDialogSwitcher::SwitchDialogPanelByID(id);
}

void CObjStylesSelDlgSwitcher::RebuildIfNecessary()
{
    const InterfacePtr<IStringListControlData> targets{FindDescendant(this, kEffectTargetDropDownID)};
    const InterfacePtr<IPanelControlData> containers{FindDescendant(this, kEffectsContainersPanelID)};
    // Waits until the effects containers are filled, and fills the list just while it is empty, so
    // that repeated rebuilds do not list the targets twice.
    if (targets && targets->Length() == 0 && containers && containers->Length() > 0)
        ListTargets(targets);
    CSelectableDialogSwitcher::RebuildIfNecessary();
}

void CObjStylesSelDlgSwitcher::SelectionWidgetClear(bool16, bool16)
{
    for (WidgetID id : {kCategoryTreeID, kEffectsTreeID, kExtraCategoryTreeID}) {
        if (InterfacePtr<ITreeViewMgr> tree{FindDescendant(this, id)})
            tree->ClearTree(/*collapseAll=*/true);
    }
}

LXString CObjStylesSelDlgSwitcher::SelectionWidgetGetString(int32 row) const
{
    if (row == kNoRow)
        return kNullString;

    // Translation changes the local copy, not the name that the manager keeps.
    LXString name = Peek<IXPPanelManager>(this)->GetPanelName(GetPanelWidgetID(row));
    name.Translate();
    return name;
}

void CObjStylesSelDlgSwitcher::SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify)
{
    // Having an IXPSelectablePanelHandler is what makes a panel an effect's panel here.
    const InterfacePtr<IXPSelectablePanelHandler> effect{GetDialogPanel(GetPanelWidgetID(row))};
    // The category trees are emptied first, so a panel of the other kind leaves no stale row
    // behind. The effects tree is spared for an effect's panel, because
    // SelectionXPTreeViewWidgetSelect would not select its row again.
    ClearSelection(FindDescendant(this, kCategoryTreeID), notify);
    if (!effect)
        ClearSelection(FindCurrentEffectsTree(), notify);
    ClearSelection(FindDescendant(this, kExtraCategoryTreeID), notify);

    if (effect)
        SelectionXPTreeViewWidgetSelect(effect, row, invalidate, notify);
    else
        SelectionTreeViewWidgetSelect(row, invalidate, notify);
}

IControlView* CObjStylesSelDlgSwitcher::FindCurrentEffectsTree()
{
    const auto effectsUI = UtilsBoss::QueryUtils<IXPUIUtils>();
    // With no current container, the object's stands in. The search starts at the container
    // because each target has an effects tree of its own.
    const IControlView* container = effectsUI->GetCurrentContainer(this);
    if (!container)
        container = effectsUI->GetContainer(this, IXPAttributeSuite::kTargetObject);
    return FindDescendant(container, kEffectsTreeID);
}

NodeID CObjStylesSelDlgSwitcher::SelectionTreeViewWidgetSelect(int32 row, bool16, bool16 notify)
{
    const InterfacePtr<IXPPanelManager> manager{this};
    const auto nodeIn = [&, id = GetPanelWidgetID(row)](const IControlView* tree) {
        return tree ? manager->GetPanelNode(tree, id) : kInvalidNodeID;
    };

    const IControlView* tree = FindDescendant(this, kCategoryTreeID);
    NodeID node = nodeIn(tree);
    // From here on, tree is the one whose flag is read and whose row is selected, so it has to
    // change together with node.
    if (!node.IsValid()) {
        tree = FindDescendant(this, kExtraCategoryTreeID);
        node = nodeIn(tree);
    }

    const InterfacePtr<ISuppressAutoCheckFlag> suppressed{tree};
    if (!suppressed || !suppressed->Get())
        CheckCategory(tree, node);
    // The flag holds for one selection: it is cleared here even if there was no category to check.
    if (suppressed)
        suppressed->Set(false);

    SelectAlone(tree, node, notify);
    return node;
}

void CObjStylesSelDlgSwitcher::CheckCategory(const IControlView* tree, const NodeID& node)
{
    // Effects and other nodes of a different type give null and are left alone, and so is the
    // general panel below.
    const auto* category = node.As<ObjStylesSelDialogNodeID>();
    const InterfacePtr<ITreeViewMgr> rows{tree};
    if (!category || category->GetPanelName() == kGeneralPanelName || !rows)
        return;

    const auto box =
        QueryRelatedWidget<ITriStateControlData>(rows->QueryWidgetFromNode(node), kCategoryCheckBoxID);
    // A box that is already selected is not set again, which spares its observer a notification
    // and the entries a refresh.
    if (box && !box->IsSelected()) {
        box->SetState(ITriStateControlData::kSelected, /*invalidate=*/true, /*notify=*/true);
        RefreshCategoryEntries(this);
    }
}

NodeID CObjStylesSelDlgSwitcher::SelectionXPTreeViewWidgetSelect(IXPSelectablePanelHandler* handler, int32,
                                                                 bool16, bool16)
{
    const WidgetID id = handler->GetPanelWidgetID();
    const auto target = handler->GetTarget();
    const auto effectsUI = UtilsBoss::QueryUtils<IXPUIUtils>();
    effectsUI->SetCurrentTarget(this, target);
    // The target has become current by now, but all targets together have no single container in
    // which to find a node.
    if (target == IXPAttributeSuite::kTargetAll)
        return kInvalidNodeID;

    const IControlView* container = effectsUI->GetContainer(this, target);
    return container ? Peek<IXPPanelManager>(this)->GetPanelNode(container, id) : kInvalidNodeID;
}

void CObjStylesSelDlgSwitcher::ReadWrite(ILXStream* stream, ImplementationID id)
{
    // This class adds nothing to the stored data, so its format is that of the base class.
    CSelectableDialogSwitcher::ReadWrite(stream, id);
}
