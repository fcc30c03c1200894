/*
 * Shows a tree as a scrolling list of row widgets, holding widgets only for the rows in view.
 * ReadRows flattens the expanded nodes into fRows with their tops and bottoms; LayOut picks the
 * rows that meet the panel, moves or reuses widgets for them and sets the scroll bars. Changes to
 * the tree set fMustRead, and CatchUp, which the queries about rows and bounds call first, does
 * the reading and laying out. fIsBusy is set during both, so that calls back from the controller,
 * the widget manager or a scroll bar do not start them again.
 */
#include "standin/toolkit/tree/TreeViewMgr.h"

#include "platform/host/ControlData.h"
#include "platform/host/Events.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TypeAhead.h"
#include "standin/host/Bosses.h"
#include "standin/host/Clock.h"
#include "standin/host/DataBase.h"
#include "standin/host/Host.h"
#include "standin/toolkit/Widgets.h"

#include <ranges>

namespace standin {

namespace {

/// The longest pause, in milliseconds, between two characters of one prefix.
constexpr int32 kLongestTypingPause = 2000;

/// A controller is told of a row by its UID, so the rows of a tree that is in no database live in this one.
struct LooseRows : HostState {
    void LetGo() override { dataBase.Clear(); }

    DataBase dataBase;
};

void GiveUID(const ILXUnknown* tree, const IControlView* row)
{
    // A tree without a database is tied to the shared one for loose rows, so that later lookups
    // through the tree reach its rows as well.
    if (!GetDataBase(tree))
        SetPersistentIdentity(tree, &The<LooseRows>().dataBase, kInvalidUID);
    if (!GetUID(row).IsValid())
        static_cast<DataBase*>(GetDataBase(tree))->Add(row);
}

class ScrollBarObserver : public CObserver {
public:
    static constexpr LXIID kIID = LXIID::Named("TreeScrollBarObserver");

    using CObserver::CObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override
    {
        As<TreeViewMgr>(this)->FollowScrollBars();
    }
};

void Observe(const ILXUnknown* tree, const ILXUnknown* scrollBar)
{
    // A layout calls this for each scroll bar it updates, so the observer and its attachment are
    // made only if they are not there yet.
    auto* observer = As<ScrollBarObserver>(tree);
    if (!observer)
        observer = Put<ScrollBarObserver>(tree);

    const InterfacePtr<ISubject> subject{scrollBar};
    if (subject && !subject->IsAttached(observer, ICounterControlData::kIID))
        subject->AttachObserver(observer, ICounterControlData::kIID);
}

LXReal Within(LXReal offset, LXReal limit)
{
    // The limit is negative when the content is smaller than the panel, and zero must win: content
    // of 80 in a panel of 100 gives a limit of -20 and an offset of 0.
    return std::max(std::min(offset, limit), 0.0);
}

/// A character that the user typed as text, rather than for a command.
bool IsTypedText(const IEvent* event)
{
    return event->GetType() == IEvent::kKeyCmd && event->GetCharacter() >= u' ' && !event->CmdKeyDown() &&
           !event->OptionAltKeyDown() && !event->ControlKeyDown();
}

} // namespace

TreeViewMgr::~TreeViewMgr()
{
    for (const RowWidget& row : fInView)
        Discard(row.view);
}

void TreeViewMgr::CatchUp()
{
    if (fIsBusy)
        return;

    // The root's child count gives away changes that nobody reported. A change deeper down, or one
    // that keeps the count, is read only once fMustRead is set.
    if (fMustRead || CountRootChildren() != fRootChildCount)
        ReadRows();
    else if (NodePanel()->GetFrame().Dimensions() == fPanelSize)
        return;
    LayOut(kRefill);
}

void TreeViewMgr::FollowScrollBars()
{
    LXPoint offset = fOffset;
    if (InterfacePtr<ICounterControlData> bar{FindDescendant(this, kHorizontalScrollBarWidgetID)})
        offset.x = bar->GetValue();
    if (InterfacePtr<ICounterControlData> bar{FindDescendant(this, kVerticalScrollBarWidgetID)})
        offset.y = bar->GetValue();
    ScrollTo(offset);
}

bool TreeViewMgr::TypeAhead(const IEvent* event)
{
    if (!HasInterface(this, ITreeViewTypeAhead::kIID) || !IsTypedText(event))
        return false;

    const uint32 now = The<Clock>().Now();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 is
    // 512 ms. A pause of exactly 2000 still continues the prefix.
    if (static_cast<int32>(now - std::exchange(fTimeOfLastKey, now)) > kLongestTypingPause)
        fTypedPrefix.Clear();
    fTypedPrefix.Append(event->GetCharacter());

    const NodeID match = FindRowBeginningWith(fTypedPrefix);
    if (!match.IsValid()) {
        fTypedPrefix.Truncate(1);
        return true;
    }
    const InterfacePtr<ITreeViewController> selection{this};
    // Silent, so that observers hear only of the new selection and not of an empty one in between.
    selection->DeselectAll(/*notify=*/false);
    selection->Select(match);
    ScrollToNode(match, kPlaceAtNearestEdge);
    return true;
}

NodeID_rv TreeViewMgr::FindRowBeginningWith(const LXString& prefix)
{
    CatchUp();
    const InterfacePtr<ITreeViewTypeAhead> strings{this};
    const auto found = std::ranges::find_if(fRows, [&](const Row& row) {
        return Translated(strings->GetStringForNode(row.node))
            .IsEqual(prefix, /*caseSensitive=*/false, /*overOtherLength=*/true);
    });
    return found == fRows.end() ? kInvalidNodeID : found->node;
}

void TreeViewMgr::RebuildTree(bool16 collapseAll)
{
    ClearTree(collapseAll);
    CatchUp();
}

void TreeViewMgr::ClearTree(bool16 collapseAll)
{
    // Set even when busy, so that the request outlasts the current pass and is met by the next
    // CatchUp.
    fMustRead = true;
    if (collapseAll)
        fExpanded.clear();
    if (fIsBusy)
        return;

    fRows.clear();
    fRowIndexes.clear();
    LayOut(kKeepContents);
}

void TreeViewMgr::NodeChanged(const NodeID& node, bool16 childrenChanged, bool16 redrawNow)
{
    // The root stands for the whole tree.
    if (childrenChanged || node == Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode()) {
        fMustRead = true;
        CatchUp();
    } else if (const auto row = QueryWidgetFromNode(node)) {
        // Only a row in view needs refilling; another gets current data when it is given a widget.
        Peek<ITreeViewWidgetMgr>(this)->ApplyNodeIDToWidget(node, row, fRowIndexes.at(node));
        row->Invalidate();
    }
    if (redrawNow)
        NodePanel()->ForceRedraw();
}

InterfacePtr<IControlView> TreeViewMgr::QueryWidgetFromNode(const NodeID& node)
{
    CatchUp();
    const auto found = std::ranges::find(fInView, node, &RowWidget::node);
    return found == fInView.end() ? nullptr : found->view;
}

void TreeViewMgr::ExpandNode(const NodeID& node, bool16 withDescendants)
{
    SetExpanded(node, /*expanded=*/true, withDescendants);
    CatchUp();
}

void TreeViewMgr::CollapseNode(const NodeID& node, bool16 withDescendants)
{
    SetExpanded(node, /*expanded=*/false, withDescendants);
    CatchUp();
}

bool16 TreeViewMgr::IsNodeExpanded(const NodeID& node) const
{
    // A hidden root counts as open whatever fExpanded says, since its children are the top rows.
    return fExpanded.contains(node) || (!Peek<ITreeViewAttributes>(this)->ShouldDisplayRootNode() &&
                                        node == Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode());
}

LXRect TreeViewMgr::GetVisibleContentBounds()
{
    CatchUp();
    return {fOffset, fOffset + fPanelSize};
}

void TreeViewMgr::ScrollBy(int32 amount, bool16 vertical)
{
    CatchUp();
    // A positive amount moves the content down or to the right: at offset 100, an amount of 30
    // leads to 70.
    ScrollTo(fOffset - (vertical ? LXPoint(0, amount) : LXPoint(amount, 0)));
}

void TreeViewMgr::ScrollToNode(const NodeID& node, Placement placement)
{
    // This catches up, so it must come before the row is looked up.
    const LXRect inView = GetVisibleContentBounds();
    const auto found = fRowIndexes.find(node);
    if (found == fRowIndexes.end())
        return;

    // A row already in view stays put. With 100 to 300 in view, a row from 310 to 330 leads to
    // offset 130, or to 310 for kPlaceAtTop.
    const Row& row = fRows[found->second];
    if (row.top < inView.top || (row.bottom > inView.bottom && placement == kPlaceAtTop))
        ScrollTo({fOffset.x, row.top});
    else if (row.bottom > inView.bottom)
        ScrollTo({fOffset.x, row.bottom - inView.Height()});
}

void TreeViewMgr::ReadRows()
{
    fIsBusy = true;
    // Cleared before the reading, so that a change reported meanwhile is kept for the next
    // CatchUp.
    fMustRead = false;
    fRootChildCount = CountRootChildren();
    fRows.clear();
    fRowIndexes.clear();

    if (const NodeID root = Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode(); root.IsValid())
        AppendRows(root, Peek<ITreeViewAttributes>(this)->ShouldDisplayRootNode());
    // Needs the finished row indexes, and must run while busy, because asking for the selection
    // calls CatchUp.
    DeselectLostNodes();
    fIsBusy = false;
}

void TreeViewMgr::AppendRows(const NodeID& node, bool hasRow)
{
    if (hasRow) {
        const LXReal height = Peek<ITreeViewWidgetMgr>(this)->GetNodeWidgetHeight(node);
        fRowIndexes.emplace(node, LengthOf(fRows));
        // Rows stack without gaps: two of height 20 take 0 to 20 and 20 to 40. A negative height
        // counts as 0, which keeps tops and bottoms ascending as the searches in LayOut require.
        fRows.push_back({node, ContentHeight(), ContentHeight() + std::max(height, 0.0)});
        if (!fExpanded.contains(node))
            return;
    }

    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    for (int32 i = 0, count = adapter->GetNumChildren(node); i < count; ++i) {
        if (adapter->ShouldAddNthChild(node, i))
            AppendRows(adapter->GetNthChild(node, i), /*hasRow=*/true);
    }
}

void TreeViewMgr::DeselectLostNodes()
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const InterfacePtr<ITreeViewController> controller{this};
    const NodeIDList selection = controller ? controller->GetSelectedItems() : NodeIDList{};
    for (const NodeID& node : std::views::reverse(selection)) {
        if (fRowIndexes.contains(node))
            continue;

        // A node without a row may merely lie under a collapsed parent and then stays selected. It
        // goes only if it has no parent or its parent no longer lists it.
        const NodeID parent = adapter->GetParentNode(node);
        if (!parent.IsValid() || adapter->GetChildIndex(parent, node) == kNotFound)
            controller->Deselect(node, /*notify=*/false, /*changeHilite=*/false);
    }
}

void TreeViewMgr::SetExpanded(const NodeID& node, bool expanded, bool withDescendants)
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const int32 childCount = adapter->GetNumChildren(node);
    // A node without children cannot be opened. Closing one leaves its descendants in fExpanded
    // unless they are included, so they are open again when it is reopened.
    const bool hasChanged =
        expanded ? childCount > 0 && fExpanded.insert(node).second : fExpanded.erase(node) > 0;
    fMustRead = fMustRead || hasChanged;

    for (int32 i = 0; withDescendants && i < childCount; ++i)
        SetExpanded(adapter->GetNthChild(node, i), expanded, withDescendants);
}

void TreeViewMgr::ScrollTo(const LXPoint& offset)
{
    if (fIsBusy || offset == fOffset)
        return;

    // LayOut brings the offset into range, so callers may pass one beyond the ends.
    fOffset = offset;
    LayOut(kKeepContents);
}

void TreeViewMgr::LayOut(Refill refill)
{
    fIsBusy = true;
    fPanelSize = NodePanel()->GetFrame().Dimensions();
    fOffset.y = Within(fOffset.y, ContentHeight() - fPanelSize.y);

    // Rows that only touch an edge stay out. With rows 20 high, offset 30 and a panel 50 high,
    // first is row 1, whose bottom 40 is the first past 30, and end is row 4, whose top is the
    // first to reach 80.
    const auto first = std::ranges::upper_bound(fRows, fOffset.y, {}, &Row::bottom);
    const auto end = std::ranges::lower_bound(first, fRows.end(), fOffset.y + fPanelSize.y, {}, &Row::top);
    const LXReal width = WidthOf(first, end);
    // The width covers the chosen rows only, so the vertical offset has to be settled first, and
    // the horizontal range can vary while scrolling down.
    fOffset.x = Within(fOffset.x, width - fPanelSize.x);

    // Taken out before any row is placed, so that a row coming into view can reuse the widget of
    // one that left.
    std::vector<RowWidget> spares = TakeWidgetsOfRowsOutside(first, end);
    for (auto row = first; row != end; ++row)
        Place(static_cast<int32>(row - fRows.begin()), static_cast<int32>(row - first), spares, refill);
    for (const RowWidget& spare : spares)
        Discard(spare.view);

    UpdateScrollBar(kHorizontalScrollBarWidgetID, ITreeViewAttributes::kHorizontal, width, fPanelSize.x,
                    fOffset.x);
    UpdateScrollBar(kVerticalScrollBarWidgetID, ITreeViewAttributes::kVertical, ContentHeight(), fPanelSize.y,
                    fOffset.y);
    InvalidateWidget(this);
    fIsBusy = false;
}

LXReal TreeViewMgr::WidthOf(RowIterator first, RowIterator end) const
{
    const InterfacePtr<ITreeViewWidgetMgr> widgets{this};
    LXReal width = 0;
    for (auto row = first; row != end; ++row)
        width = std::max(width, widgets->GetIndentForNode(row->node) + widgets->GetNodeWidgetWidth(row->node));
    return width;
}

/// A widget leaves the panel before it shows another node, which ends whatever was going on in it.
std::vector<TreeViewMgr::RowWidget> TreeViewMgr::TakeWidgetsOfRowsOutside(RowIterator first, RowIterator end)
{
    const InterfacePtr<IPanelControlData> panel{NodePanel()};
    std::vector<RowWidget> spares;
    for (RowWidget& widget : std::exchange(fInView, {})) {
        const bool stays = std::ranges::find(first, end, widget.node, &Row::node) != end;
        if (!stays)
            panel->RemoveWidget(widget.view.Get());
        (stays ? fInView : spares).push_back(std::move(widget));
    }
    return spares;
}

/// Gives the row a widget at that position of the panel. Those above it have theirs already.
void TreeViewMgr::Place(int32 rowIndex, int32 position, std::vector<RowWidget>& spares, Refill refill)
{
    const Row& row = fRows[rowIndex];
    const InterfacePtr<ITreeViewWidgetMgr> widgets{this};
    const InterfacePtr<IPanelControlData> panel{NodePanel()};

    const auto place = fInView.begin() + position;
    const auto kept = std::ranges::find(place, fInView.end(), row.node, &RowWidget::node);
    const bool isNew = kept == fInView.end();
    if (isNew) {
        const WidgetID type = widgets->GetWidgetTypeForNode(row.node);
        fInView.insert(place, {row.node, type, TakeOrMakeWidget(row.node, type, spares)});
    } else {
        // Brings the widget up to its place and moves those between down by one: [A, B, C] with C
        // wanted first becomes [C, A, B].
        std::rotate(place, kept, kept + 1);
    }

    IControlView* view = fInView[position].view;
    const bool mustFill = isNew || refill == kRefill;
    const LXPoint corner = LXPoint{widgets->GetIndentForNode(row.node), row.top} - fOffset;
    // A kept widget that needs no refill only moves, so scrolling does not fetch its data again.
    const LXPoint size = mustFill ? LXPoint{widgets->GetNodeWidgetWidth(row.node), row.bottom - row.top}
                                  : view->GetFrame().Dimensions();
    view->SetFrame({corner, corner + size}, /*invalidate=*/false);
    if (mustFill)
        widgets->ApplyNodeIDToWidget(row.node, view, rowIndex);

    // Added only once filled, so that a reused widget does not enter the panel with the data of
    // its former node.
    if (isNew)
        panel->AddWidget(view, position);
    else
        panel->MoveWidget(view, position);
}

InterfacePtr<IControlView> TreeViewMgr::TakeOrMakeWidget(const NodeID& node, WidgetID type,
                                                         std::vector<RowWidget>& spares)
{
    if (const auto spare = std::ranges::find(spares, type, &RowWidget::type); spare != spares.end()) {
        auto view = std::move(spare->view);
        spares.erase(spare);
        return view;
    }

    auto view = Peek<ITreeViewWidgetMgr>(this)->CreateWidgetForNode(node);
    Require(view, "the widget manager makes a widget for each row");
    // ProcessSelectionRules finds a clicked row by its UID, so a row must have one before it is
    // used.
    GiveUID(this, view);
    return view;
}

void TreeViewMgr::Discard(IControlView* row)
{
    if (InterfacePtr<ITreeViewWidgetMgr> widgets{this})
        widgets->PreDeleteWidget(row);
    if (IDataBase* dataBase = GetDataBase(row))
        dataBase->DeleteUID(GetUID(row));
}

void TreeViewMgr::UpdateScrollBar(WidgetID id, ITreeViewAttributes::Axis axis, LXReal extent, LXReal page,
                                  LXReal offset)
{
    const InterfacePtr<ICounterControlData> bar{Peek<IPanelControlData>(this)->FindWidget(id, /*levels=*/1)};
    if (!bar)
        return;

    bar->SetMinimum(0);
    bar->SetMaximum(Saturate(std::max(extent, page)));
    bar->SetPageSize(Saturate(page));
    bar->SetIncrement(Peek<ITreeViewAttributes>(this)->GetScrollStep(axis));
    bar->SetIncrementMultiple(Saturate(page));
    // The offset comes from the tree itself, so no message goes out that would lead back to
    // FollowScrollBars.
    bar->SetValue(Saturate(offset), /*invalidate=*/false, /*notify=*/false);
    Observe(this, bar);
}

IControlView* TreeViewMgr::NodePanel() const
{
    IControlView* panel = FindDescendant(this, kNodePanelWidgetID);
    Require(panel, "a tree view has a node panel");
    return panel;
}

int32 TreeViewMgr::CountRootChildren() const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const NodeID root = adapter->GetRootNode();
    return root.IsValid() ? adapter->GetNumChildren(root) : 0;
}

/// As many whole steps as are in view.
int32 TreeViewMgr::PageHeight()
{
    // At least 1, as it is a divisor below.
    const int32 step =
        std::max(Peek<ITreeViewAttributes>(this)->GetScrollStep(ITreeViewAttributes::kVertical), 1);
    // A panel lower than one step still pages by a whole one: height 10 and step 20 give 20.
    return std::max(Saturate(GetVisibleContentBounds().Height() / step), 1) * step;
}

} // namespace standin
