/*
 * Answers list box calls by translating item numbers into children of a tree's root. Selection
 * calls change the tree's selection first and then send one message for the list. Questions about
 * position start from metrics that are measured anew on each call, so they follow scrolling,
 * resizing and changes to the tree. Scrolling is worked out here in steps and carried out by the
 * tree's manager. Only the click item and the master item are stored here.
 */
#include "lists/listbox/CTreeBasedListBoxController.h"

#include "lists/listbox/ListChange.h"
#include "platform/toolkit/ListBoxAttributes.h"

namespace {

// The upper strip of the list, in which a click is no item and a drag scrolls up.
constexpr LXReal kTopBandHeight = 4;
constexpr int32 kStepsPerSidewaysPage = 10;

// Both ends count as between.
bool IsBetween(LXReal value, LXReal low, LXReal high)
{
    return !RealLess(value, low) && !RealLess(high, value);
}

} // namespace

void CTreeBasedListBoxController::Select(int32 index, bool16 invalidate, bool16 notify)
{
    const NodeID node = GetNodeID(index);
    // Returning before DeselectAll leaves the old selection alone when the index names no item.
    if (!node.IsValid())
        return;

    const InterfacePtr<ITreeViewController> selection{this};
    if (!IsMultiselect())
        selection->DeselectAll();
    selection->Select(node, notify);
    NotifyOfChange(invalidate, notify, kListSelectionChangedMsg);
}

void CTreeBasedListBoxController::SelectAll(bool16 invalidate, bool16 notify)
{
    for (int32 i = 0, count = CountItems(); i < count; ++i)
        AddToSelection(i, notify);
    // Listeners to the list get one message for the whole change, and get it even if the list is
    // empty.
    NotifyOfChange(invalidate, notify, kListSelectionChangedMsg);
}

void CTreeBasedListBoxController::Deselect(int32 index, bool16 invalidate, bool16 notify)
{
    const NodeID node = GetNodeID(index);
    if (!node.IsValid())
        return;

    Peek<ITreeViewController>(this)->Deselect(node, notify);
    NotifyOfChange(invalidate, notify, kListSelectionChangedMsg);
}

void CTreeBasedListBoxController::DeselectAll(bool16 invalidate, bool16 notify)
{
    Peek<ITreeViewController>(this)->DeselectAll();
    NotifyOfChange(invalidate, notify, kListSelectionChangedMsg);
}

void CTreeBasedListBoxController::SetSelected(const R8Vector<int32>& indexes, bool16 invalidate, bool16 notify)
{
    // Adds to the selection that is there, as nothing is deselected first. Indexes that name no
    // item are skipped.
    for (int32 index : indexes)
        AddToSelection(index, notify);
    NotifyOfChange(invalidate, notify, kListSelectionChangedMsg);
}

bool16 CTreeBasedListBoxController::IsSelected(int32 index) const
{
    const NodeID node = GetNodeID(index);
    return node.IsValid() && Peek<ITreeViewController>(this)->IsSelected(node);
}

void CTreeBasedListBoxController::GetSelected(R8Vector<int32>& indexes) const
{
    indexes.clear();
    for (int32 i = 0, count = CountItems(); i < count; ++i) {
        // The master item goes to the front and the others keep their order: with 1, 3 and 5
        // selected and 3 as master, the result is 3, 1, 5.
        if (IsSelected(i))
            indexes.insert(i == fMasterItem ? indexes.begin() : indexes.end(), i);
    }
}

// Answers the lowest selected index, whichever item is the master.
int32 CTreeBasedListBoxController::GetSelected() const
{
    for (int32 i = 0, count = CountItems(); i < count; ++i) {
        if (IsSelected(i))
            return i;
    }
    return kNoItem;
}

void CTreeBasedListBoxController::ProcessSelectionRules(IEvent* event, int32 index)
{
    // The tree's rules work on a row widget, so nothing happens for an item that has none at the
    // moment.
    if (const auto row = Peek<ITreeViewMgr>(this)->QueryWidgetFromNode(GetNodeID(index)))
        Peek<ITreeViewController>(this)->ProcessSelectionRules(event, GetUID(row));
}

int32 CTreeBasedListBoxController::FindRowHit(const LXPoint& point) const
{
    const Metrics list = GetListBoxMetrics();
    if (!list.HasRows())
        return kNoItem;

    // With rows 20 high and the list scrolled by 50, a point at 15 gives 65 / 20, row 3. The
    // division drops the fraction toward zero, so -15 in an unscrolled list gives row 0.
    const int32 row = Saturate(point.y + list.visibleContent.top) / list.rowHeight;
    return row < list.count ? row : kNoItem;
}

IListBoxController::eListBoxPart CTreeBasedListBoxController::ClickedWhichPart(const LXPoint& point) const
{
    const Metrics list = GetListBoxMetrics();
    // Tested first because this strip lies within the frame, where the later tests would take it
    // for a row. With content 184 wide in a frame 200 wide, a point at 190 is on the scroll bar.
    const bool isBesideRows = IsBetween(point.x, list.visibleContent.Width(), list.frame.right);
    if (isBesideRows && !RealLess(point.y, list.frame.top) && RealLess(point.y, list.frame.bottom))
        return kScrollBarPart;
    if (!list.frame.PointIn(point))
        return kOutsidePart;
    if (RealLess(point.y, list.frame.top + kTopBandHeight))
        return kTopBandPart;
    // The top of the row after the last is where the items end: five rows of 20, scrolled by 30,
    // end at 70.
    return list.HasRows() && RealLess(point.y, list.TopOfRow(list.count)) ? kItemPart : kEmptyPart;
}

void CTreeBasedListBoxController::GetVisibleItemBounds(int32 index, LXRect& bounds) const
{
    // The bounds are left untouched when there are no rows. Row 3 of height 20, in a list scrolled
    // by 50, runs from 10 to 29. The index isn't checked, so the caller must pass one that names
    // an item.
    if (const Metrics list = GetListBoxMetrics(); list.HasRows())
        bounds = LXRect(0, list.TopOfRow(index), list.rowWidth, list.TopOfRow(index) + list.rowHeight - 1);
}

int32 CTreeBasedListBoxController::GetFirstVisibleItem() const
{
    return GetListBoxMetrics().firstVisible;
}

int32 CTreeBasedListBoxController::GetMaximumVisibleItems() const
{
    // Leaves out a row cut off at the bottom: a list 110 high with rows of 20 answers 5, not 6.
    return GetListBoxMetrics(/*countPartialRow=*/false).visibleRows;
}

void CTreeBasedListBoxController::ScrollItemIntoView(int32 index)
{
    if (index >= 0 && index < GetListBoxMetrics().count)
        Peek<ITreeViewMgr>(this)->ScrollToNode(GetNodeID(index), ITreeViewMgr::kPlaceAtTop);
}

void CTreeBasedListBoxController::ScrollList(eScrollDirection direction)
{
    const InterfacePtr<ITreeViewAttributes> attributes{this};
    if (!GetListBoxMetrics().HasRows() || !attributes)
        return;

    // Relies on the enumeration keeping the sideways directions together, from kScrollPageLeft to
    // kScrollRight.
    const bool isVertical = direction < kScrollPageLeft || direction > kScrollRight;
    const auto axis = isVertical ? ITreeViewAttributes::kVertical : ITreeViewAttributes::kHorizontal;
    const LXReal distance = LXReal(StepsOf(direction)) * attributes->GetScrollStep(axis);
    // A divisor of 0 means the step is used whole. Paging down by 5 rows with a step of 20 gives
    // -100, and with a divisor of 2 it gives -50. An amount of 0 scrolls nothing.
    const int32 divisor = attributes->GetScrollStepDivisor(axis);
    if (const int32 amount = Saturate(divisor != 0 ? distance / divisor : distance))
        Peek<ITreeViewMgr>(this)->ScrollBy(amount, isVertical);
}

IListBoxController::eScrollDirection
CTreeBasedListBoxController::CheckScrollDirection(eScrollDirection direction) const
{
    const Metrics list = GetListBoxMetrics();
    if (!list.HasRows())
        return kNoScroll;

    switch (direction) {
    case kScrollPageUp:
    case kScrollUp: return RealLess(0, list.visibleContent.top) ? direction : kNoScroll;
    case kScrollPageDown:
    // Equality still scrolls, since the last row counted may show only in part. With room for 5
    // and a half rows, visibleRows is 6: of 10 items, a first row of 4 leaves 6 and can scroll,
    // while 5 leaves 5 and can't.
    case kScrollDown: return list.count - list.firstVisible >= list.visibleRows ? direction : kNoScroll;
    default: return kNoScroll;
    }
}

IListBoxController::eScrollDirection CTreeBasedListBoxController::CheckDragScroll(const LXPoint& point) const
{
    const Metrics list = GetListBoxMetrics();
    if (!list.HasRows() || !IsBetween(point.x, list.visibleContent.left, list.visibleContent.right))
        return kNoScroll;
    // With rows 20 high, a drag at -10 scrolls by a step and one at -20 by a page.
    if (RealLess(point.y, list.frame.top + kTopBandHeight))
        return RealLess(list.frame.top - list.rowHeight, point.y) ? kScrollUp : kScrollPageUp;

    const LXReal rowsShown = std::min(list.visibleRows, list.count - list.firstVisible);
    // The edge is the end of the rows or the list's bottom, whichever comes first. In a list 110
    // high with rows of 20, filled past its end, a drag at 115 scrolls by a step and one at 130 by
    // a page.
    const LXReal lowerEdge = std::min(list.frame.top + rowsShown * list.rowHeight, list.frame.bottom);
    if (!RealLess(lowerEdge, point.y))
        return kNoScroll;
    return RealLess(point.y, list.frame.bottom + list.rowHeight) ? kScrollDown : kScrollPageDown;
}

int32 CTreeBasedListBoxController::Search(const LXString& text) const
{
    const InterfacePtr<IListControlData> data{this};
    const int32 count = data ? data->Length() : 0;
    // Unless GetNthItemString is overridden every item is empty, and this ends the search before
    // the loop.
    if (count == 0 || GetNthItemString(0).IsEmpty())
        return kNoItem;

    int32 fallback = kNoItem;
    for (int32 i = 0; i < count; ++i) {
        const LXString item = GetNthItemString(i);
        if (item.IsEmpty())
            continue;
        if (item.IsEqual(text, /*caseSensitive=*/false, /*overOtherLength=*/true))
            return i;
        // Only the first such item is kept, and the loop goes on because a later item that begins
        // with the text wins. Searching "an" in "Banana", "Andes" notes item 0 but answers 1.
        if (fallback == kNoItem && item.IndexOfString(text) > 0)
            fallback = i;
    }
    return fallback;
}

LXString CTreeBasedListBoxController::GetNthItemString(int32) const
{
    return kNullString;
}

void CTreeBasedListBoxController::NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message)
{
    AnnounceListChange(this, invalidate, notify, message);
}

bool16 CTreeBasedListBoxController::IsMultiselect() const
{
    const InterfacePtr<IListBoxAttributes> attributes{this};
    return attributes && attributes->GetMultiSelection();
}

NodeID_rv CTreeBasedListBoxController::GetNodeID(int32 index) const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const NodeID root = adapter->GetRootNode();
    // The range is checked against the tree as it is now, so an index kept across a change of the
    // tree may name another item.
    return index >= 0 && index < adapter->GetNumChildren(root) ? adapter->GetNthChild(root, index)
                                                               : NodeID_rv{};
}

CTreeBasedListBoxController::Metrics
CTreeBasedListBoxController::GetListBoxMetrics(bool16 countPartialRow) const
{
    const InterfacePtr<ITreeViewMgr> tree{this};
    Metrics list{Peek<IControlView>(this)->GetLocalFrame(), tree->GetVisibleContentBounds()};

    const int32 count = CountItems();
    // The first item's height stands for all rows, so the arithmetic here holds only for rows of
    // equal height.
    const int32 rowHeight =
        count > 0 ? Saturate(Peek<ITreeViewWidgetMgr>(this)->GetNodeWidgetHeight(GetNodeID(0))) : 0;
    // Returns with the count still 0, so HasRows is false and callers that test it never divide by
    // a height of 0.
    if (rowHeight < 1)
        return list;

    const int32 height = Saturate(list.frame.Height());
    list.count = count;
    list.rowHeight = rowHeight;
    list.visibleRows = height / rowHeight + (countPartialRow && height % rowHeight != 0 ? 1 : 0);
    // Rounds up to the first row not cut off at the top: scrolled by 50 with rows of 20, (50 - 1 +
    // 20) / 20 gives 3, as row 2 has lost its upper half.
    list.firstVisible = Saturate((std::trunc(list.visibleContent.top) - 1 + rowHeight) / rowHeight);

    const auto firstRow = tree->QueryWidgetFromNode(GetNodeID(list.firstVisible));
    // Falls back to the width of the content when that row has no widget.
    list.rowWidth = Saturate(firstRow ? firstRow->GetFrame().Width() : list.visibleContent.Width());
    return list;
}

int32 CTreeBasedListBoxController::CountItems() const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    return adapter->GetNumChildren(adapter->GetRootNode());
}

// Neither clears the selection nor tells the list's listeners; the callers send their message
// once, after the last item.
void CTreeBasedListBoxController::AddToSelection(int32 index, bool16 notify)
{
    if (const NodeID node = GetNodeID(index); node.IsValid())
        Peek<ITreeViewController>(this)->Select(node, notify);
}

/// Positive toward the start of the list.
int32 CTreeBasedListBoxController::StepsOf(eScrollDirection direction) const
{
    switch (direction) {
    case kScrollPageUp:
    // A page is the number of whole rows, so a list lower than one row doesn't scroll by pages.
    case kScrollPageBack: return GetMaximumVisibleItems();
    case kScrollPageDown: return -GetMaximumVisibleItems();
    case kScrollUp:
    case kScrollLeft: return 1;
    case kScrollDown:
    case kScrollRight: return -1;
    case kScrollPageLeft: return kStepsPerSidewaysPage;
    case kScrollPageRight: return -kStepsPerSidewaysPage;
    default: return 0;
    }
}
