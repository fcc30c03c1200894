// What the check boxes of the categories and of the effects do to the style.

#include "dialogs/objectstyles/CObjStylesSelDlgObserver.h"
#include "dialogs/objectstyles/EditedStyle.h"
#include "dialogs/objectstyles/EffectSwitches.h"
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/host/Events.h"
#include "platform/host/Silenced.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

using Box = ITriStateControlData;

/// The index of the general panel, which has no categories to switch.
constexpr int32 kGeneralPanel = 0;

NodeID NodeOfChangedBox(void* changedBy)
{
    const InterfacePtr<IRowWidgetNode> row{static_cast<ILXUnknown*>(changedBy)};
    // Null, or a sender that is no row, gives an invalid node. The callers then find no category
    // or effect in it and change nothing.
    return row ? row->Get() : kInvalidNodeID;
}

void SetMembership(ICategoryList* list, const R8Vector<ClassID>& categories, bool member)
{
    if (!list)
        return;
    for (ClassID category : categories) {
        // Testing first keeps duplicates out and avoids needless writes. With a list of A and B,
        // adding B and C adds only C.
        if (member && !list->Contains(category))
            list->Add(category);
        else if (!member && list->Contains(category))
            list->Remove(category);
    }
}

void SetMembership(R8Vector<ClassID>& list, const R8Vector<ClassID>& categories, bool member)
{
    for (ClassID category : categories) {
        const auto found = std::ranges::find(list, category);
        // Works as above, but on a plain vector. Erasing invalidates the iterator, which is
        // harmless because each round searches anew.
        if (member && found == list.end())
            list.push_back(category);
        else if (!member && found != list.end())
            list.erase(found);
    }
}

/// Sets the box of a row under the root, without a word to anyone.
void ShowCategoryState(const IControlView* tree, int32 index, bool checked)
{
    const InterfacePtr<ITreeViewMgr> rows{tree};
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{tree};
    if (!rows || !adapter)
        return;
    // Relies on rows under the root having the same order as the panel records, since
    // UpdateCategoryInfo passes a record's index.
    const NodeID node = adapter->GetNthChild(adapter->GetRootNode(), index);
    if (!node.As<ObjStylesSelDialogNodeID>())
        return;

    const auto box = QueryRelatedWidget<Box>(rows->QueryWidgetFromNode(node), kCategoryCheckBoxID);
    // A box that already shows the right state is left alone, which spares a redraw.
    if (!box || bool(box->IsSelected()) == checked)
        return;
    rows->NodeChanged(node, /*childrenChanged=*/false, /*redrawNow=*/false);
    // A notification could arrive as a click on this row and start the whole switching of the
    // others again.
    box->SetState(checked ? Box::kSelected : Box::kUnselected, /*invalidate=*/true, /*notify=*/false);
}

WidgetID CurrentPanelID(const ISelectableDialogSwitcher* switcher)
{
    return switcher->GetPanelWidgetID(switcher->GetCurrentPanelIndex());
}

} // namespace

void CObjStylesSelDlgObserver::HandleCategoryCheckBoxMessage(const ClassID& change, const ILXUnknown* sender,
                                                             void* changedBy)
{
    UpdateChangedCategoryInfo(/*remove=*/change == kMixedMsg, changedBy);
    // Without the key only the clicked row changes. With it, the other rows of the base group
    // follow, and they depend on the lists that the call above has just updated.
    if (!IsOptionAltKeyPressed())
        return UpdateCurrentPanel();

    // Lasts until the method returns, so the sender is quiet while the other rows and the panel
    // are brought up to date.
    const Silenced silenced{sender, Silenced::kAsBeforeAfterwards};
    UpdateCategoryInfo(changedBy);
    UpdateCurrentPanel();
}

void CObjStylesSelDlgObserver::UpdateChangedCategoryInfo(const bool16& remove, void* changedBy)
{
    const NodeID node = NodeOfChangedBox(changedBy);
    if (const auto* category = node.As<ObjStylesSelDialogNodeID>())
        UpdateChangedCategoryInfoInTarget(remove, category->GetCategoryIDList());
}

void CObjStylesSelDlgObserver::UpdateChangedCategoryInfoInTarget(const bool16& remove,
                                                                 const R8Vector<ClassID>& categories)
{
    // Both lists get the same edit, which keeps a category from being enabled by a click without
    // also counting as changed.
    SetMembership(QueryEditedStyle<IChangedCategoryList>(this), categories, !remove);
    SetMembership(QueryEditedStyle<IEnabledCategoryList>(this), categories, !remove);
}

/// Turns every other row of the base group the opposite way to the one that changed.
void CObjStylesSelDlgObserver::UpdateCategoryInfo(void* changedBy)
{
    const NodeID node = NodeOfChangedBox(changedBy);
    const auto* changedRow = node.As<ObjStylesSelDialogNodeID>();
    const auto enabledList = QueryEditedStyle<IEnabledCategoryList>(this);
    if (!changedRow || !enabledList)
        return;

    const R8Vector<ClassID> changed = changedRow->GetCategoryIDList();
    R8Vector<ClassID> enabled = enabledList->GetItems();
    // The enabled list already has the clicked row's new state. If the row has A and B and the
    // list holds A and C, B is missing, so the row counts as off and the others are turned on. If
    // both are present, the others are turned off.
    const bool enableOthers =
        std::ranges::any_of(changed, [&](ClassID category) { return IndexIn(enabled, category) == kNotFound; });

    const InterfacePtr<IXPPanelManager> manager{this};
    const IControlView* tree = FindDescendant(this, kCategoryTreeID);
    for (int32 i = kGeneralPanel + 1; i < manager->GetNumPanelRecords(); ++i) {
        const PanelInfoRecord record = manager->GetNthPanelRecord(i);
        // The clicked row is recognized by its categories and not by its index, so a record with
        // an equal list is left alone too.
        if (!record.isBaseGroup || record.categories == changed)
            continue;
        // The local copy gathers the edits of all rounds. It is written back before the row is
        // shown, so the style is never behind the box.
        SetMembership(enabled, record.categories, enableOthers);
        enabledList->SetItems(enabled);
        ShowCategoryState(tree, i, enableOthers);
    }
}

void CObjStylesSelDlgObserver::UpdateCurrentPanel()
{
    RefreshCategoryEntries(this);

    const InterfacePtr<ISelectableDialogSwitcher> switcher{this};
    IControlView* panel = FindDescendant(this, CurrentPanelID(switcher));
    // The general panel is never disabled; it only has its summary rebuilt to show the new
    // settings.
    if (switcher->GetCurrentPanelIndex() == kGeneralPanel) {
        if (const auto summary = QueryRelatedWidget<ITreeViewMgr>(panel, kSettingsSummaryTreeID))
            summary->RebuildTree(/*collapseAll=*/false);
        return;
    }

    const auto enabled = QueryEditedStyle<IEnabledCategoryList>(this);
    if (!panel || !enabled)
        return;
    const bool isInUse = IsPanelInUse(panel, *enabled);
    // The heading is enabled and disabled along with its panel. Either may be missing, hence the
    // tests of the view.
    for (IControlView* view : {panel, FindDescendant(this, kPanelHeadingID)}) {
        if (view && isInUse)
            view->Enable();
        else if (view)
            view->Disable();
    }
}

void CObjStylesSelDlgObserver::HandleEffectsDlgCheckBoxMessage(const ClassID& change, void* changedBy)
{
    // Mixed means that the style ignores the effect, so its categories are taken out. On and off
    // are both settings of the style, so either puts them in.
    UpdateChangedCategoryInfoByXPPanels(/*remove=*/change == kMixedMsg, changedBy);
    const NodeID node = NodeOfChangedBox(changedBy);
    const auto* effect = node.As<EffectsDlgNodeID>();
    if (!effect)
        return;

    const InterfacePtr<IXPPanelManager> manager{this};
    const InterfacePtr<ISelectableDialogSwitcher> switcher{this};
    const LXString name = effect->GetPanelName();
    const bool isCurrent = manager->GetPanelName(CurrentPanelID(switcher)) == name;
    // Without a view the effect's state is not written below, though its categories have already
    // been updated.
    const bool hasView = switcher->GetDialogPanel(manager->GetPanelWidgetID(manager->GetPanelIndex(node)));

    const bool isOn = change == kSelectedMsg;
    const bool isOff = change == kUnselectedMsg;
    // A mixed box writes no state: the effect's attributes stay, and only its categories have been
    // taken out.
    if (InterfacePtr<IEffectAttributeData> data{this}; data && hasView && (isOn || isOff)) {
        const auto state = isOn ? IXPSelectablePanelHandler::kEffectOn : IXPSelectablePanelHandler::kEffectOff;
        // The state goes into the dialog's data and then, by the next call, into the style itself,
        // so that the two agree.
        data->SetApplyState(name, effect->GetTarget(), state);
        SetXPPanelsApplyState(name, state);
    }

    const auto selectedIf = [](bool selected) { return selected ? Box::kSelected : Box::kUnselected; };
    // The three boxes describe the panel on show, so another effect's change must not touch them.
    // Just one gets selected: a mixed change is neither on nor off, which leaves the ignored box.
    if (isCurrent)
        UpdateXPRadioButtons(selectedIf(isOn), selectedIf(isOff), selectedIf(!isOn && !isOff));
}

void CObjStylesSelDlgObserver::UpdateChangedCategoryInfoByXPPanels(const bool16& remove, void* changedBy)
{
    const InterfacePtr<IXPPanelManager> manager{this};
    // Index 0 is valid here; only a negative one means that the node has no panel.
    if (const int32 index = manager->GetPanelIndex(NodeOfChangedBox(changedBy)); index >= 0)
        UpdateChangedCategoryInfoInTarget(remove, manager->GetNthPanelRecord(index).categories);
}

void CObjStylesSelDlgObserver::SetXPPanelsApplyState(const LXString& panelName,
                                                     const IXPSelectablePanelHandler::ApplyState& state)
{
    const auto attributes = QueryEditedStyle<IStyleAttributeList>(this, kTransparencyAttributesIID);
    const R8Vector<ClassID> categories = UtilsBoss::QueryUtils<IObjStylesUIUtils>()->GetPanelCategories(
        Peek<IDialogController>(this), panelName);
    // Also protects the call of front below, which needs at least one category.
    if (!attributes || categories.empty())
        return;

    // The first category stands for the whole panel. One without a switch leaves the attributes as
    // they are.
    if (const auto setting =
            FindEffectSwitch(categories.front(), state == IXPSelectablePanelHandler::kEffectOn))
        attributes->Apply(UtilsBoss::QueryUtils<IXPUtils>()->CreateAttribute(setting->type, setting->value));
}

void CObjStylesSelDlgObserver::UpdateXPRadioButtons(const TriState& on, const TriState& off,
                                                    const TriState& ignored)
{
    const InterfacePtr<Box> onBox{FindDescendant(this, kEffectOnBoxID)};
    const InterfacePtr<Box> offBox{FindDescendant(this, kEffectOffBoxID)};
    const InterfacePtr<Box> ignoredBox{FindDescendant(this, kEffectIgnoredBoxID)};
    // It is all or nothing, so the three boxes cannot end up contradicting each other.
    if (!onBox || !offBox || !ignoredBox)
        return;

    // The observer listens to these boxes, so a notification would reach
    // UpdateXPPanelsCategoryInfo as if the user had clicked.
    onBox->SetState(on, /*invalidate=*/true, /*notify=*/false);
    offBox->SetState(off, /*invalidate=*/true, /*notify=*/false);
    ignoredBox->SetState(ignored, /*invalidate=*/true, /*notify=*/false);
}
