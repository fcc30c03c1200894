/*
 * Keeps which nodes of a tree are selected and turns clicks on rows into changes of that
 * selection. The nodes are held twice, in fSelection in the order of selecting and in fMembers for
 * lookup, and the two must change together. A click uses the silent forms of Select and Deselect,
 * then compares the list before and after to decide whether to announce anything. GetSelectedItems
 * first lets the tree catch up, so nodes that have left it are dropped.
 */
#include "platform/host/DragDrop.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/tree/TreeViewBases.h"
#include "standin/host/Bosses.h"
#include "standin/toolkit/tree/TreeViewMgr.h"

#include <algorithm>

void CTreeViewController::ProcessSelectionRules(IEvent* event, UID rowWidget, bool16 notify)
{
    const auto row = Instantiate<IRowWidgetNode>({GetDataBase(this), rowWidget});
    if (!row || !AllowsSelection())
        return;

    const NodeID clicked = row->Get();
    const NodeIDList before = GetSelectedItems();
    const bool isMultiple = fSelectionMode == kMultipleSelection;

    // Shift needs a selection to extend from; without one the click is treated as a plain one.
    if (isMultiple && event->CmdKeyDown()) {
        if (IsSelected(clicked))
            Deselect(clicked, /*notify=*/false);
        else
            Select(clicked, /*notify=*/false);
    } else if (isMultiple && event->ShiftKeyDown() && !before.empty()) {
        SelectRangeTo(clicked);
    } else if (!IsSelected(clicked) || !IgnoreIfNodeIsSelected(event, row)) {
        DeselectAll(/*notify=*/false);
        Select(clicked, /*notify=*/false);
    }

    // A plain click on the one node already selected ends with an equal list, so nothing is
    // announced.
    if (fSelection != before) {
        NotifyOfChange(notify, kListSelectionChangedMsg);
        NotifyOfChange(notify, kListSelectionChangedByUserMsg);
    }
}

void CTreeViewController::DeselectAll(bool16 notify, bool16 changeHilite)
{
    // Emptied before any row is touched, because finding a row's widget can make the tree lay out
    // its rows, which asks this controller what is selected.
    const NodeIDList before = ClearSelection();
    for (const NodeID& node : before) {
        if (changeHilite)
            ChangeHilite(node, /*hilite=*/false);
    }
    NotifyOfChange(notify && !before.empty(), kListSelectionChangedMsg);
}

void CTreeViewController::Select(const NodeID& node, bool16 notify, bool16 changeHilite)
{
    if (!node.IsValid() || !fMembers.insert(node).second)
        return;

    if (fSelection.empty())
        fAnchor = node;
    fSelection.push_back(node);
    if (changeHilite)
        ChangeHilite(node, /*hilite=*/true);
    NotifyOfChange(notify, kListSelectionChangedMsg);
}

void CTreeViewController::Deselect(const NodeID& node, bool16 notify, bool16 changeHilite)
{
    if (fMembers.erase(node) == 0)
        return;

    // From the end, so that deselecting many nodes, latest first, takes linear time.
    fSelection.erase(std::find(fSelection.rbegin(), fSelection.rend(), node).base() - 1);
    if (changeHilite)
        ChangeHilite(node, /*hilite=*/false);
    NotifyOfChange(notify, kListSelectionChangedMsg);
}

NodeIDList CTreeViewController::GetSelectedItems() const
{
    UpdateSelection();
    return fSelection;
}

NodeIDList CTreeViewController::GetSelectedItemsDisplayOrder() const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    NodeIDList nodes = GetSelectedItems();
    std::ranges::sort(nodes, [&](const NodeID& a, const NodeID& b) {
        return CTreeViewMgr::AboveOrBelow(adapter, a, b) == kTreeDown;
    });
    return nodes;
}

NodeID_rv CTreeViewController::GetMasterItem() const
{
    // The anchor may have been deselected since. After selecting A, B and C and deselecting A,
    // this answers B.
    if (IsSelected(fAnchor))
        return fAnchor;
    return fSelection.empty() ? kInvalidNodeID : fSelection.front();
}

void CTreeViewController::NotifyOfChange(bool16 notify, ClassID message)
{
    if (!notify)
        return;

    Broadcast(this, message, kIID);
    if (message != kListSelectionChangedMsg)
        Broadcast(this, message, IListControlData::kIID);
}

void CTreeViewController::ChangeHilite(const NodeID& node, bool16 hilite)
{
    // Rows outside the view have no widget; they get their highlight when ApplyNodeIDToWidget
    // fills one for them.
    const InterfacePtr<ITreeViewMgr> tree{this};
    if (const auto row = tree ? tree->QueryWidgetFromNode(node) : nullptr)
        row->Hilite(hilite);
}

void CTreeViewController::UpdateSelection() const
{
    // Nodes that have left the tree leave the selection as the tree catches up.
    if (auto* tree = standin::As<standin::TreeViewMgr>(this))
        tree->CatchUp();
}

NodeIDList CTreeViewController::ClearSelection()
{
    fMembers.clear();
    return std::exchange(fSelection, {});
}

bool16 CTreeViewController::IgnoreIfNodeIsSelected(IEvent* event, const ILXUnknown* row) const
{
    return event->GetType() == IEvent::kRButtonDn || HasInterface(row, IDragDropSource::kIID);
}

void CTreeViewController::SelectRangeTo(const NodeID& end)
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    // The anchor, or the node selected first, whatever a subclass answers as its master item.
    const NodeID start = CTreeViewController::GetMasterItem();
    const bool isUp = CTreeViewMgr::AboveOrBelow(adapter, start, end) == kTreeUp;
    // The start had to be read before this, as an empty selection has no master item. Selecting it
    // first below makes it the anchor again: from anchor row 2, a range to 5 gives 2 to 5, and a
    // further one to 1 gives 2 and 1.
    DeselectAll(/*notify=*/false);

    TreeNodeTraverser walk{start, Peek<ITreeViewMgr>(this), /*expandedOnly=*/true,
                           isUp ? TreeNodeTraverser::kUpward : TreeNodeTraverser::kDownward};
    for (NodeID node = start; node.IsValid() && node != end; node = walk.Next()) {
        // The walk also meets children that the adapter keeps out of the tree; they have no row
        // and must not be selected.
        const NodeID parent = adapter->GetParentNode(node);
        if (!parent.IsValid() || adapter->ShouldAddNthChild(parent, adapter->GetChildIndex(parent, node)))
            Select(node, /*notify=*/false);
    }
    Select(end, /*notify=*/false);
}
