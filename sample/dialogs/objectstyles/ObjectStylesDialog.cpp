/*
 * Builds the object styles dialog panel and keeps its trees, pages and check boxes in step. The
 * trees ask PanelTreeAdapter for nodes, and PanelTreeWidgetMgr turns each node back into a panel
 * index to fill in the row. A change of a row's box goes through PanelBoxObserver to the dialog's
 * subject. The On, Off and Ignored buttons take a detour: the observer writes the choice into the
 * current panel's row box. The index into the table of StylePanels.cpp is what these parts share.
 * DefineObjectStylesDialog must run before a panel from ObjectStylesPanel can be built.
 */
#include "sample/dialogs/objectstyles/ObjectStylesDialog.h"

#include "dialogs/objectstyles/CObjStylesSelDlgSwitcher.h"
#include "dialogs/selectable/CSelectableDialogController.h"
#include "lists/nodes/ListAdapters.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "sample/lists/CheckedList.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/objectstyles/DialogParts.h"

using namespace standin;

namespace sample {
namespace {

using Box = ITriStateControlData;

constexpr ClassID kObjectStylesPanelBoss = ClassID::Named("ObjectStylesPanelBoss");
constexpr ClassID kPanelTreeBoss = ClassID::Named("PanelTreeBoss");
constexpr ClassID kPanelBoxBoss = ClassID::Named("PanelBoxBoss");
/// Its integer is its target.
constexpr ClassID kEffectsContainerBoss = ClassID::Named("EffectsContainerBoss");
constexpr RsrcID kPanelRowRsrcID = 7200;
constexpr WidgetID kEffectStateGroupID{7201};

// Read in both directions: ShowHideDialogPanel goes from a state to its button,
// UpdateXPPanelsCategoryInfo from a button to its state. Ignored stands for the mixed state of a
// row's box.
constexpr KeyValuePair<WidgetID, Box::TriState> kStateBoxes[] = {
    {kEffectOnBoxID, Box::kSelected}, {kEffectOffBoxID, Box::kUnselected}, {kEffectIgnoredBoxID, Box::kMixed}};

// A flat list whose row numbers are positions in PanelsInTree, not panel indexes. In the tree for
// the stroke target, row 0 is panel 8; in the category tree, row 2 is panel 2.
struct PanelTreeAdapter : ListTreeViewAdapter {
    using ListTreeViewAdapter::ListTreeViewAdapter;

    int32 GetNumListItems() const override { return LengthOf(PanelsInTree(this)); }
    NodeID_rv GetNthListItem(const int32& n) const override
    {
        const std::vector<int32> panels = PanelsInTree(this);
        return IsIndexIn(panels, n) ? NodeOfStylePanel(panels[n]) : kInvalidNodeID;
    }
};

class PanelTreeWidgetMgr : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

protected:
    // The node has to come from NodeOfStylePanel, because the index found for it goes straight
    // into InfoOf.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override
    {
        const auto dialog = QueryEnclosing<IXPPanelManager>(this);
        const int32 panel = dialog->GetPanelIndex(node);
        const StylePanelInfo& info = InfoOf(panel);
        // A category is either applied or not, so its box has two states. Effect rows use
        // EffectStateOf instead, which adds mixed for an ignored effect.
        const auto categoryState =
            HasEnabledCategory(dialog, info.categories) ? Box::kSelected : Box::kUnselected;
        ShowInCheckedRow(row, info.title,
                         info.tree == kEffectsTreeID ? EffectStateOf(dialog, panel) : categoryState);
        // The general panel has no categories, so there is nothing for its box to switch.
        row->FindWidget(kCategoryCheckBoxID)->Show(panel != kGeneralStylePanel);
        return true;
    }
    // The resource ID and plug-in must be those under which DefineObjectStylesDialog adds the
    // row's view.
    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kPanelRowRsrcID, kSamplePlugIn); }
};

/// Passes the changes of a row's check box on to the dialog.
struct PanelBoxObserver : RowBoxObserver {
    using RowBoxObserver::RowBoxObserver;

    void BoxChanged(const ClassID& change, IRowWidgetNode* row) override
    {
        const InterfacePtr<ISubject> dialog{QueryEnclosing<IXPPanelManager>(this)};
        // The switcher checks a box in the middle of a switch, for which it has silenced the dialog.
        const bool16 wasSilenced = dialog->IsSilenced();
        dialog->Silence(false);
        // Only an effects container holds an integer around its tree, so finding one tells an
        // effect's row from a category's. An effect's change goes on as it is, which keeps off and
        // ignored apart. For a category, whatever is not selected is sent as mixed.
        if (QueryEnclosing<IIntegerData>(this))
            dialog->Change(change, kEffectCheckBoxProtocol, row);
        else
            dialog->Change(change == kSelectedMsg ? kSelectedMsg : kMixedMsg, kCategoryCheckBoxProtocol, row);
        dialog->Silence(wasSilenced);
    }
};

class ObjectStylesController : public CSelectableDialogController {
public:
    using CSelectableDialogController::CSelectableDialogController;

protected:
    void InitializeDialogFields(IActiveContext*) override
    {
        Peek<ISelectableDialogSwitcher>(this)->SwitchDialogPanelByID(StylePanelID(kGeneralStylePanel));
    }
};

/// Shows the boxes On, Off and Ignored with the panel of an effect.
struct ObjectStylesSwitcher : CObjStylesSelDlgSwitcher {
    using CObjStylesSelDlgSwitcher::CObjStylesSelDlgSwitcher;

    // The row is used as a panel index too, which holds because LoadPanels adds the pages in table
    // order.
    void ShowHideDialogPanel(int32 row, bool16 show) override
    {
        CObjStylesSelDlgSwitcher::ShowHideDialogPanel(row, show);
        // The other panels' observers see to the heading themselves.
        if (row == kGeneralStylePanel)
            FindDescendant(this, kPanelHeadingID)->Enable();
        FindDescendant(this, kEffectStateGroupID)->Show(InfoOf(row).tree == kEffectsTreeID);
        // EffectStateOf gives one of the three states, so exactly one button ends up selected. The
        // buttons are set without notifying, since this shows a state and is not a choice to be
        // written back.
        for (const auto& [id, state] : kStateBoxes) {
            const auto shown = EffectStateOf(this, row) == state ? Box::kSelected : Box::kUnselected;
            Peek<Box>(FindDescendant(this, id))->SetState(shown, /*invalidate=*/true, /*notify=*/false);
        }
    }
};

Widget PanelTree(WidgetID id, const LXRect& frame)
{
    return Tree(kPanelTreeBoss, id, frame, {.verticalScrollBar = false});
}

// Makes one container for each target, all on the same frame. Their trees share one widget ID, so
// a search for a tree has to start from its container.
Widget EffectsContainers(const LXRect& frame)
{
    Widget containers{kPanelBoss, kEffectsContainersPanelID, frame};
    // Children are placed relative to their container: {16, 184, 184, 256} becomes {0, 0, 168,
    // 72}.
    const LXRect inside{kZeroPoint, frame.Dimensions()};
    const auto effects = UtilsBoss::QueryUtils<IXPUtils>();
    for (int32 i = 0; i < effects->GetNumTargets(); ++i) {
        // The target is captured by value, as the set-up runs after the loop has moved on.
        // PanelsInTree later reads this integer to choose the tree's rows.
        containers.children.push_back(
            {.boss = kEffectsContainerBoss,
             .frame = inside,
             .setUp = [target = effects->GetNthTarget(i)](
                          IControlView* view) { Peek<IIntegerData>(view)->Set(target); },
             .children = {PanelTree(kEffectsTreeID, inside)}});
    }
    return containers;
}

Widget EffectStateGroup(const LXRect& frame)
{
    return {.boss = kClusterBoss,
            .id = kEffectStateGroupID,
            .frame = frame,
            .children = {{kRadioButtonBoss, kEffectOnBoxID, {0, 0, 64, 24}, "On"},
                         {kRadioButtonBoss, kEffectOffBoxID, {68, 0, 132, 24}, "Off"},
                         {kRadioButtonBoss, kEffectIgnoredBoxID, {136, 0, 230, 24}, "Ignored"}}};
}

} // namespace

// Rebuilds the trees that the switcher is not given in ObjectStylesPanel. The effects trees are
// looked up one container at a time, because a search from the dialog could not tell them apart by
// ID.
void ObjectStylesObserver::InitializeData()
{
    CObjStylesSelDlgObserver::InitializeData();
    Peek<ITreeViewMgr>(FindDescendant(this, kExtraCategoryTreeID))->RebuildTree(/*collapseAll=*/true);
    for (const auto& container : ChildrenOf(FindDescendant(this, kEffectsContainersPanelID)))
        Peek<ITreeViewMgr>(FindDescendant(container, kEffectsTreeID))->RebuildTree(/*collapseAll=*/true);
}

void ObjectStylesObserver::InitializeStyleInfo(LXString& name)
{
    name = TextOf(FindDescendant(this, kStyleNameFieldID));
}

// Only the button that is now selected counts. When On gives way to Off, the call for On changes
// nothing, and the call for Off sets the row's box to unselected. The current panel's row must be
// in view, as BoxOfStylePanel looks for its widget.
bool16 ObjectStylesObserver::UpdateXPPanelsCategoryInfo(const WidgetID& box)
{
    const int32 panel = Peek<ISelectableDialogSwitcher>(this)->GetCurrentPanelIndex();
    for (const auto& [id, state] : kStateBoxes) {
        if (id == box && Peek<Box>(FindDescendant(this, id))->IsSelected())
            Peek<Box>(BoxOfStylePanel(this, panel))->SetState(state);
    }
    return false;
}

void DefineObjectStylesDialog()
{
    DefineStylePanels();
    // The manager, switcher, controller and observer sit on one boss, so each can reach the others
    // by querying itself.
    DefineBoss(kObjectStylesPanelBoss)
        .Like(kDialogPanelBoss)
        .Like(kObjStylesDialogDataBoss)
        .With<StylePanelManager>()
        .With<ObjectStylesSwitcher>()
        .With<ObjectStylesController>()
        .With<ObjectStylesObserver>();
    DefineBoss(kPanelTreeBoss)
        .Like(kTreeViewBoss)
        .With<PanelTreeAdapter>()
        .With<PanelTreeWidgetMgr>()
        .With<Holder<ISuppressAutoCheckFlag>>();
    DefineBoss(kPanelBoxBoss).Like(kCheckBoxBoss).With<PanelBoxObserver>();
    DefineBoss(kEffectsContainerBoss).Like(kPanelBoss).With<Holder<IIntegerData>>();
    // The rows' boxes are made from kPanelBoxBoss, which is how PanelBoxObserver comes to hear of
    // their changes.
    The<Resources>().AddView(kSamplePlugIn, kPanelRowRsrcID, CheckedRow(kPanelBoxBoss, kCategoryCheckBoxID));
}

Widget ObjectStylesPanel(const LXString& styleName)
{
    // Hands the switcher back its own service ID unchanged; the call is there to name the page
    // group, the category tree and the heading it works with.
    const auto setUp = [](IControlView* panel) {
        const InterfacePtr<ISelectableDialogSwitcher> switcher{panel};
        switcher->SetDialogServiceID(switcher->GetDialogServiceID(), kPageGroupID, kCategoryTreeID,
                                     kPanelHeadingID);
    };
    return {.boss = kObjectStylesPanelBoss,
            .frame = {0, 0, 560, 316},
            .text = "Object Style",
            .setUp = setUp,
            .children = {Label({16, 16, 64, 40}, "Name", kStyleNameFieldID),
                         {kEditBoxBoss, kStyleNameFieldID, {68, 16, 440, 40}, styleName},
                         PanelTree(kCategoryTreeID, {16, 56, 184, 144}),
                         DropDown(kEffectTargetDropDownID, {16, 156, 184, 180}, {}),
                         EffectsContainers({16, 184, 184, 256}),
                         PanelTree(kExtraCategoryTreeID, {16, 268, 184, 300}),
                         {kStaticTextBoss, kPanelHeadingID, {200, 56, 440, 80}},
                         {kPanelBoss, kPageGroupID, {200, 84, 440, 140}},
                         EffectStateGroup({200, 144, 440, 168}),
                         OKButton({456, 16}),
                         CancelButton({456, 48}),
                         PreviewCheckBox({456, 88})}};
}

// For an effect, the search starts in the container of its target, since the Drop Shadow rows of
// object and stroke are in trees with the same ID. Without a container it starts from the dialog.
IControlView* RowOfStylePanel(const ILXUnknown* dialog, int32 panel)
{
    const StylePanelInfo& info = InfoOf(panel);
    const IControlView* container =
        UtilsBoss::QueryUtils<IXPUIUtils>()->GetContainer(Peek<ISelectableDialogSwitcher>(dialog), info.target);
    const InterfacePtr<ITreeViewMgr> tree{FindDescendant(container ? container : dialog, info.tree)};
    return tree->QueryWidgetFromNode(NodeOfStylePanel(panel));
}

IControlView* BoxOfStylePanel(const ILXUnknown* dialog, int32 panel)
{
    return FindDescendant(RowOfStylePanel(dialog, panel), kCategoryCheckBoxID);
}

} // namespace sample
