#include "lists/dragdrop/CTreeViewDragDropTarget.h"

#include "lists/dragdrop/DropLine.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeView.h"

#include <boost/bind/bind.hpp>

using ksaui::inkrig::Inkrig;
using ksaui::ui::UI_Node;

namespace {

/// Keeps the line of the lowest row inside the view.
constexpr LXReal kLiftAtBottomEdge = 2;

void ScrollToward(ITreeViewMgr* tree, LXReal coordinate, LXReal limit, bool16 vertical)
{
    if (RealLess(coordinate, 0))
        tree->ScrollBy(Saturate(-coordinate), vertical);
    else if (RealLess(limit, coordinate))
        tree->ScrollBy(Saturate(limit - coordinate), vertical);
}

} // namespace

bool16 CTreeViewDragDropTarget::HitTest_OutsideBounds(const POINT& point) const
{
    return IsWithinScrollZones(this, point);
}

void CTreeViewDragDropTarget::DoDragEnter()
{
    fNodePanel = FindDescendant(this, kNodePanelWidgetID);
}

void CTreeViewDragDropTarget::DoDragWithin(const LXPoint& point)
{
    if (CheckScroll(point))
        return;

    IControlView* target = nullptr;
    Position position = kOffRow;
    for (const auto& row : ChildrenOf(fNodePanel)) {
        position = HitTest(row, point);
        if (position != kOffRow) {
            target = GetTarget(row, position, point);
            break;
        }
    }
    if (target && target == fHilitedRow && position == fHilitePosition)
        return;

    RemoveOldHilite();
    if (target)
        DrawHilite(target, position);
}

void CTreeViewDragDropTarget::DoDragLeave()
{
    RemoveOldHilite();
}

CTreeViewDragDropTarget::Position CTreeViewDragDropTarget::HitTest(IControlView* row, const LXPoint& point)
{
    const LXRect frame = InTree(row->GetFrame());
    if (RealLess(point.y, frame.top) || RealLess(frame.bottom, point.y))
        return kOffRow;
    return RealLess(point.y, frame.Center().y) ? kAboveRow : kBelowRow;
}

IControlView* CTreeViewDragDropTarget::GetTarget(IControlView* row, Position& position, const LXPoint& point)
{
    IControlView* neighbor = FindNeighbor(row, position);
    if (!neighbor)
        return row;

    const LXReal indent = InTree(row->GetFrame()).left;
    const LXReal neighborIndent = InTree(neighbor->GetFrame()).left;
    if (RealsEqual(indent, neighborIndent))
        return row;

    // A deeper row below is the first child. Otherwise a subtree ends here, and the pointer picks the depth.
    const bool goesToNeighbor = RealLess(indent, neighborIndent)
                                    ? position == kBelowRow || RealLess(neighborIndent, point.x)
                                    : position == kBelowRow && RealLess(point.x, indent);
    if (!goesToNeighbor)
        return row;

    position = position == kAboveRow ? kBelowRow : kAboveRow;
    return neighbor;
}

void CTreeViewDragDropTarget::DrawHilite(IControlView* row, Position position)
{
    using namespace boost::placeholders;

    LXRect frame = row->GetFrame();
    AdjustHiliteLine(row, frame.left, frame.right);
    frame = InTree(frame);
    fHilitedRow = row;
    fHilitePosition = position;

    const LXReal y = GetLineLevel(frame);
    const auto draw = boost::bind(&CTreeViewDragDropTarget::DoDirectDrawing, this, _1, _2);
    fHiliteArea = DrawDropLine(this, {frame.left, y - 1, GetRowArea().right + 1, y + 2}, draw);
}

void CTreeViewDragDropTarget::RemoveOldHilite()
{
    fHilitedRow = nullptr;
    EraseDropLine(this, fHiliteArea);
}

bool16 CTreeViewDragDropTarget::CheckScroll(const LXPoint& point)
{
    fLastSeenOverScrollArea = !Peek<IControlView>(this)->GetLocalFrame().PointIn(point);
    if (!fLastSeenOverScrollArea)
        return false;

    RemoveOldHilite();
    const LXRect limits = GetRowArea();
    if (InterfacePtr<ITreeViewMgr> tree{this}) {
        if (fScrollsVertically)
            ScrollToward(tree, point.y, limits.bottom, /*vertical=*/true);
        if (fScrollsHorizontally)
            ScrollToward(tree, point.x, limits.right, /*vertical=*/false);
    }
    return true;
}

bool CTreeViewDragDropTarget::DirectDrawHilite(UI_Node*, Inkrig* canvas)
{
    if (fHilitedRow) {
        const LXRect frame = InTree(fHilitedRow->GetFrame());
        const LXReal y = GetLineLevel(frame);
        FillDropLine(canvas, {frame.left, y - 1, frame.right, y + 1});
    }
    return true;
}

bool CTreeViewDragDropTarget::DoDirectDrawing(UI_Node* node, Inkrig* canvas)
{
    node->UI_Draw(canvas);
    DirectDrawHilite(node, canvas);
    return true;
}

IControlView* CTreeViewDragDropTarget::FindNeighbor(const IControlView* row, Position side) const
{
    const InterfacePtr<ITreeViewMgr> tree{this};
    const InterfacePtr<IRowWidgetNode> node{row};
    if (!tree || !node)
        return nullptr;

    const auto direction = side == kAboveRow ? TreeNodeTraverser::kUpward : TreeNodeTraverser::kDownward;
    const NodeID neighbor = TreeNodeTraverser{node->Get(), tree, /*expandedOnly=*/true, direction}.Next();
    return neighbor.IsValid() ? tree->QueryWidgetFromNode(neighbor).Get() : nullptr;
}

LXRect CTreeViewDragDropTarget::InTree(const LXRect& rowFrame) const
{
    return fNodePanel ? rowFrame + fNodePanel->GetFrame().LeftTop() : rowFrame;
}

LXRect CTreeViewDragDropTarget::GetRowArea() const
{
    LXRect area = Peek<IControlView>(this)->GetLocalFrame();
    if (const IControlView* bar = FindDescendant(this, kVerticalScrollBarWidgetID))
        area.right = bar->GetFrame().left - 1;
    if (const IControlView* bar = FindDescendant(this, kHorizontalScrollBarWidgetID))
        area.bottom = bar->GetFrame().top - 1;
    return area;
}

LXReal CTreeViewDragDropTarget::GetLineLevel(const LXRect& rowInTree) const
{
    const LXReal edge = fHilitePosition == kAboveRow ? rowInTree.top : rowInTree.bottom;
    const LXReal roomBelow = Peek<IControlView>(this)->GetLocalFrame().bottom - rowInTree.bottom;
    return RealLess(roomBelow, rowInTree.Height() / 2) ? edge - kLiftAtBottomEdge : edge;
}
