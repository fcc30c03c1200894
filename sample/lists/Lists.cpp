/*
 * Sets up the bosses for tree views and list boxes, and builds the widgets that use them. The list
 * box bosses are layered on the tree view boss and add data, an adapter, a widget manager and a
 * controller. Tree lays out the node panel and scroll bars and stores a set-up step in the widget,
 * which applies the selection and list options once there is a view. DefineLists has to run before
 * such a widget is shown, because the widgets name their bosses and rows by ID.
 */
#include "sample/lists/Lists.h"

#include "core/data/CVDControlData.h"
#include "lists/listbox/CTreeBasedListBoxController.h"
#include "lists/listbox/ListBoxControlData.h"
#include "lists/listbox/ListBoxWidgetMgrs.h"
#include "lists/nodes/ListAdapters.h"
#include "lists/tree/TreeNodeEventHandlers.h"
#include "lists/tree/TreeViewEventHandler.h"
#include "lists/tree/TreeViewPreChildEventHandler.h"
#include "platform/host/Subject.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/ScrollBar.h"
#include "standin/toolkit/tree/TreeViewMgr.h"
#include "standin/toolkit/tree/TreeWidgets.h"

#include <functional>

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kNodePanelBoss = ClassID::Named("NodePanelBoss");
constexpr ClassID kListBoxBoss = ClassID::Named("ListBoxBoss");

/// Lets the list be searched by its strings.
class StringListController : public CTreeBasedListBoxController {
public:
    using CTreeBasedListBoxController::CTreeBasedListBoxController;

    // The index goes straight to the string data, so it must be that of an existing item.
    LXString GetNthItemString(int32 index) const override { return (*fStrings)[index]; }

private:
    // Fetched once, when the controller is made, so its boss must carry string data too, as
    // kStringListBoxBoss does.
    const IStringListBoxControlData* fStrings = Peek<IStringListBoxControlData>(this);
};

/// Tells the list's observers of a row that a key chose, as they are told of one that a click chose.
class ListBoxEH : public TreeViewEventHandler {
public:
    using TreeViewEventHandler::TreeViewEventHandler;

    bool16 KeyDown(IEvent* event) override
    {
        return TellingOfChoice([&] { return TreeViewEventHandler::KeyDown(event); });
    }
    bool16 KeyCmd(IEvent* event) override
    {
        return TellingOfChoice([&] { return TreeViewEventHandler::KeyCmd(event); });
    }

private:
    // Compares the selection before and after the base handles the key. If it goes from row 2 to
    // row 3, observers are told; a key that leaves it alone sends nothing, even if it was handled.
    bool16 TellingOfChoice(const std::function<bool16()>& handle)
    {
        const InterfacePtr<ITreeViewController> selection{this};
        // Held as a list of its own, since the handler may change the controller's selection
        // before the comparison.
        const NodeIDList before = selection->GetSelectedItems();
        const bool16 handled = handle();
        // Comes after the handler, so observers that ask for the selection find the new one.
        if (selection->GetSelectedItems() != before)
            Broadcast(this, kListSelectionChangedByUserMsg, IListControlData::kIID);
        return handled;
    }
};

void DefineTreeView()
{
    DefineBoss(kTreeViewBoss)
        .Like(kPanelBoss)
        .With<TreeView>()
        .With<TreeViewAttributes>()
        .With<TreeViewMgr>()
        .With<CTreeViewController>()
        .With<TreeViewEventHandler>()
        .With<TreeViewPreChildEventHandler>(kPreChildEventHandlerIID);
    DefineBoss(kNodePanelBoss).Like(kPanelBoss).With<NodePanelView>().With<NodePanelEH>();
    DefineBoss(kTreeRowBoss).Like(kPanelBoss).With<Holder<IRowWidgetNode>>().With<TreeNodeEventHandler>();
    DefineBoss(kExpanderBoss).Like(kWidgetBoss).With<ExpanderView>().With<ExpanderEH>();
}

void DefineListBoxes()
{
    // The shared base has neither data nor rows. The two bosses below add them, and both get the
    // key handling that reports choices.
    DefineBoss(kListBoxBoss).Like(kTreeViewBoss).With<CVDListBoxAttributes>().With<ListBoxEH>();
    DefineBoss(kStringListBoxBoss)
        .Like(kListBoxBoss)
        .With<StringListBoxControlData>()
        .With<StringListBoxTreeAdapter>()
        .With<StringListBoxLargeSmallWidgetMgr>()
        .With<StringListController>();
    DefineBoss(kViewListBoxBoss)
        .Like(kListBoxBoss)
        .With<ViewListBoxControlData>()
        .With<ViewListBoxTreeAdapter>()
        .With<ViewListBoxTreeViewWidgetMgr>()
        .With<CTreeBasedListBoxController>();
    DefineBoss(kListRootViewBoss).Like(kPanelBoss);
    DefineBoss(kListRowBoss)
        .Like(kTreeRowBoss)
        .With<TreeBasedListBoxNodeEventHandler>()
        .With<ListRowPreChildEH>(kPreChildEventHandlerIID);

    // The row managers find their rows by these resource IDs. The string rows carry a static text,
    // while the row for views has no children of its own.
    Resources& resources = The<Resources>();
    resources.AddView(kListRowsPlugIn, kLargeStringRowRsrcID, StringRow(18));
    resources.AddView(kListRowsPlugIn, kSmallStringRowRsrcID, StringRow(14));
    resources.AddView(kListRowsPlugIn, kViewRowRsrcID, {.boss = kListRowBoss, .frame = {0, 0, 100, 18}});
}

void SetUp(IControlView* tree, TreeOptions options)
{
    // The controller may be of another class, in which case its selection mode is left alone.
    if (auto* selection = As<CTreeViewController>(tree); selection && options.multipleSelection)
        selection->SetSelectionMode(CTreeViewController::kMultipleSelection);

    // A plain tree view has no list box attributes and is finished here. Its scroll bar options
    // have already taken effect in Tree, which made the bars.
    const InterfacePtr<IListBoxAttributes> list{tree};
    if (!list)
        return;

    list->Init({.cellHeight = kListCellHeight,
                .hasVerticalScrollBar = options.verticalScrollBar,
                .hasHorizontalScrollBar = options.horizontalScrollBar});
    list->SetMultiSelection(options.multipleSelection);
    // A horizontal bar needs to know how wide the strings are, so the tracker is added just for
    // lists that have one.
    if (options.horizontalScrollBar)
        Put<StringWidthTracker>(tree);
}

} // namespace

void DefineLists()
{
    // The tree bosses come first, because the list box bosses are defined as being like them.
    DefineTreeView();
    DefineListBoxes();
}

Widget StringRow(LXReal height, ClassID boss)
{
    const Widget text{.boss = kStaticTextBoss,
                      .id = kRowTextWidgetID,
                      .frame = {6, 0, 100, height},
                      .binding = kBindLeft | kBindRight};
    return {.boss = boss, .frame = {0, 0, 100, height}, .binding = kBindLeft | kBindRight, .children = {text}};
}

Widget Tree(ClassID boss, WidgetID id, const LXRect& frame, TreeOptions options)
{
    constexpr LXReal kBar = KSListBoxAttributes::kScrollBarThickness;
    const LXPoint outer = frame.Dimensions();
    // Takes the thickness of a bar off the side where it stands. With the default options a frame
    // of 200 by 100 leaves a node panel of 200 - kBar by 100.
    const LXPoint inner =
        outer - LXPoint{options.verticalScrollBar ? kBar : 0, options.horizontalScrollBar ? kBar : 0};

    // The step runs after Tree has returned, so it captures a copy of the options instead of a
    // reference to the parameter.
    Widget tree{
        .boss = boss, .id = id, .frame = frame, .setUp = [=](IControlView* view) { SetUp(view, options); }};
    tree.children.push_back(
        {.boss = kNodePanelBoss, .id = kNodePanelWidgetID, .frame = {kZeroPoint, inner}, .binding = kBindAll});
    if (options.verticalScrollBar) {
        // Ends at inner.y, not outer.y, so with both bars the corner where they would meet stays
        // empty. The children's frames count from the tree's own top left corner.
        tree.children.push_back({.boss = kScrollBarBoss,
                                 .id = kVerticalScrollBarWidgetID,
                                 .frame = {inner.x, 0, outer.x, inner.y},
                                 .binding = kBindTop | kBindRight | kBindBottom});
    }
    if (options.horizontalScrollBar) {
        // Bound to the bottom but not to the top, so in a taller list it moves down and keeps its
        // thickness.
        tree.children.push_back({.boss = kScrollBarBoss,
                                 .id = kHorizontalScrollBarWidgetID,
                                 .frame = {0, inner.y, inner.x, outer.y},
                                 .binding = kBindLeft | kBindRight | kBindBottom});
    }
    return tree;
}

IControlView* ShowList(TreeOptions options, ClassID boss)
{
    return ShowInWindow(Tree(boss, kUnnamedWidgetID, {0, 0, 200, 100}, options));
}

LXString NumberedItem(int32 index)
{
    return LXString{"Item " + std::to_string(index)};
}

void AddNumberedItems(IStringListBoxControlData* list, int32 count)
{
    // The items are gathered first and added in one call. Numbering starts at 0 on each call:
    // adding 3 and then 2 gives Item 0, Item 1, Item 2, Item 0, Item 1. A count of zero or less
    // adds an empty batch.
    R8Vector<LXString> items;
    for (int32 i = 0; i < count; ++i)
        items.push_back(NumberedItem(i));
    list->Add(items);
}

} // namespace sample
