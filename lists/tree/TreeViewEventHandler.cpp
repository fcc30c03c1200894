#include "lists/tree/TreeViewEventHandler.h"

#include "platform/host/Window.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr LXReal kFastWheelFactor = 10;

void ScrollByWheel(ITreeViewMgr* tree, ITreeViewAttributes::Axis axis, LXReal notches)
{
    const InterfacePtr<ITreeViewAttributes> attributes{tree};
    if (!attributes->HasScrollBar(axis))
        return;

    const int32 divisor = attributes->GetScrollStepDivisor(axis);
    const LXReal amount = attributes->GetScrollStep(axis) * notches / (divisor != 0 ? divisor : 1);
    if (!RealsEqual(amount, 0))
        tree->ScrollBy(Saturate(amount), axis == ITreeViewAttributes::kVertical);
}

const NodeID& FarthestOf(const NodeIDList& nodes, TreeDirection direction,
                         const ITreeViewHierarchyAdapter* adapter)
{
    const NodeID* farthest = &nodes.front();
    for (const NodeID& node : nodes) {
        if (CTreeViewMgr::AboveOrBelow(adapter, *farthest, node) == direction)
            farthest = &node;
    }
    return *farthest;
}

} // namespace

bool16 TreeViewEventHandler::MouseWheel(IEvent* event)
{
    const InterfacePtr<ITreeViewMgr> tree{this};
    if (!tree)
        return false;

    LXPoint notches = event->GetWheelDelta();
    if (event->CmdKeyDown())
        notches = {-notches.y, -notches.x};
    if (event->ShiftKeyDown())
        notches = notches * kFastWheelFactor;

    ScrollByWheel(tree, ITreeViewAttributes::kHorizontal, notches.x);
    ScrollByWheel(tree, ITreeViewAttributes::kVertical, notches.y);
    return true;
}

bool16 TreeViewEventHandler::KeyDown(IEvent* event)
{
    const InterfacePtr<IControlView> view{this};
    if (!view->IsVisible() || event->OptionAltKeyDown() || event->CmdKeyDown() || event->ControlKeyDown())
        return false;

    switch (const VirtualKey key = event->GetVirtualKey()) {
    case kVirtualLeftArrowKey:
    case kVirtualRightArrowKey: return HandleLeftRightKey(event, key);
    case kVirtualHomeKey: return HandleHomeKey(event);
    case kVirtualEndKey: return HandleEndKey(event);
    case kVirtualUpArrowKey:
    case kVirtualDownArrowKey: return HandleUpDownKey(event, key);
    case kVirtualPageUpKey:
    case kVirtualPageDownKey: return HandlePageUpDownKey(event, key);
    default: return false;
    }
}

void TreeViewEventHandler::PostGetKeyFocus()
{
    if (!Peek<ITreeViewController>(this)->GetSelectedItems().empty() || HasRows())
        InvalidateFocusTrim();
}

bool16 TreeViewEventHandler::CanHaveKeyFocus() const
{
    return Peek<ITreeViewController>(this)->AllowsSelection() && HasRows();
}

bool16 TreeViewEventHandler::DeselectAll(IEvent* event)
{
    const InterfacePtr<IControlView> view{this};
    const LXPoint point = view->GlobalToContentTransform(LXPoint{event->GetGlobalPoint()});
    if (!TreeScrollBarSizes::FrameInsideBars(view).PointIn(point))
        return false;

    Peek<ITreeViewController>(this)->DeselectAll();
    return true;
}

bool16 TreeViewEventHandler::HandleLeftRightKey(IEvent*, const VirtualKey& key)
{
    const InterfacePtr<ITreeViewMgr> tree{this};
    for (const NodeID& node : Peek<ITreeViewController>(this)->GetSelectedItems()) {
        if (key == kVirtualRightArrowKey)
            tree->ExpandNode(node, /*withDescendants=*/false);
        else
            tree->CollapseNode(node, /*withDescendants=*/false);
    }
    return true;
}

bool16 TreeViewEventHandler::HandleHomeKey(IEvent*)
{
    SelectFirstNode();
    return true;
}

bool16 TreeViewEventHandler::HandleEndKey(IEvent*)
{
    SelectLastNode();
    return true;
}

bool16 TreeViewEventHandler::HandleUpDownKey(IEvent* event, const VirtualKey& key)
{
    SelectNode(key == kVirtualUpArrowKey ? kTreeUp : kTreeDown, event->ShiftKeyDown());
    return true;
}

bool16 TreeViewEventHandler::HandlePageUpDownKey(IEvent* event, const VirtualKey& key)
{
    const bool isUp = key == kVirtualPageUpKey;
    if (QueryEnclosing<ILXUnknown>(this, ISelectableDialogSwitcher::kIID))
        return HandleUpDownKey(event, isUp ? kVirtualUpArrowKey : kVirtualDownArrowKey);

    const InterfacePtr<ITreeViewMgr> tree{this};
    if (isUp)
        tree->ScrollPageUp();
    else
        tree->ScrollPageDown();
    return true;
}

void TreeViewEventHandler::InvalidateFocusTrim()
{
    const InterfacePtr<IControlView> view{this};
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>(); utils && utils->SuppressesFocusTrim(view))
        return;

    view->ForceRedraw(MakeRegion(fScrollBars.BoxInsideBars(view)).get(), /*onlyIfVisible=*/false);
}

int32 TreeViewEventHandler::ScrollBarAdjustment(bool16 horizontal)
{
    return fScrollBars.Get(Peek<IControlView>(this), horizontal);
}

void TreeViewEventHandler::SelectFirstNode()
{
    SelectOnlyAndShow(GetFirstNode());
}

void TreeViewEventHandler::SelectLastNode()
{
    const InterfacePtr<ITreeViewMgr> tree{this};
    NodeID last = Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode();
    while (last.IsValid() && tree->IsNodeExpanded(last)) {
        NodeID child = GetLastSelectableChild(last);
        if (!child.IsValid())
            break;
        last = std::move(child);
    }
    if (!IsHiddenRoot(last))
        SelectOnlyAndShow(last);
}

void TreeViewEventHandler::SelectNode(TreeDirection direction, bool16 extend)
{
    const InterfacePtr<ITreeViewController> controller{this};
    NodeIDList selection = controller->GetSelectedItems();
    AdjustSelectedItems(selection);

    const NodeID target = selection.empty() ? GetFirstNode() : GetNodeBeyond(selection, direction);
    if (!target.IsValid())
        return;

    if (!extend)
        controller->DeselectAll(/*notify=*/false);
    controller->Select(target);
    if (!QueryEnclosing<IWindow>(this))
        return;

    Peek<ITreeViewMgr>(this)->ScrollToNode(target, ITreeViewMgr::kPlaceAtNearestEdge);
    const InterfacePtr<IControlView> view{this};
    view->ForceRedraw(GetDrawRegion(view).get(), /*onlyIfVisible=*/true);
}

NodeID_rv TreeViewEventHandler::GetFirstVisibleAndSelectableNode() const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const NodeID root = adapter->GetRootNode();
    for (int32 i = 0, count = adapter->GetNumChildren(root); i < count; ++i) {
        if (NodeID child = GetChildIfSelectable(root, i); child.IsValid())
            return child;
    }
    return kInvalidNodeID;
}

NodeID_rv TreeViewEventHandler::GetFirstNode() const
{
    NodeID root = Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode();
    return IsHiddenRoot(root) ? GetFirstVisibleAndSelectableNode() : std::move(root);
}

NodeID_rv TreeViewEventHandler::GetLastSelectableChild(const NodeID& parent) const
{
    for (int32 i = Peek<ITreeViewHierarchyAdapter>(this)->GetNumChildren(parent) - 1; i >= 0; --i) {
        if (NodeID child = GetChildIfSelectable(parent, i); child.IsValid())
            return child;
    }
    return kInvalidNodeID;
}

/// At the end of the tree, the selected node that is nearest to it.
NodeID_rv TreeViewEventHandler::GetNodeBeyond(const NodeIDList& selection, TreeDirection direction) const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const NodeID root = adapter->GetRootNode();
    const NodeID& anchor = FarthestOf(selection, direction, adapter);

    TreeNodeTraverser walk{anchor, Peek<ITreeViewMgr>(this), /*expandedOnly=*/true,
                           direction == kTreeUp ? TreeNodeTraverser::kUpward : TreeNodeTraverser::kDownward};
    for (NodeID node = walk.Next(); node.IsValid(); node = walk.Next()) {
        if (node == root)
            return IsHiddenRoot(root) ? anchor : root;

        const NodeID parent = adapter->GetParentNode(node);
        if (adapter->ShouldAddNthChild(parent, adapter->GetChildIndex(parent, node)) && IsNodeSelectable(node))
            return node;
    }
    return anchor.IsValid() ? anchor : selection.front();
}

NodeID_rv TreeViewEventHandler::GetChildIfSelectable(const NodeID& parent, int32 index) const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    if (!adapter->ShouldAddNthChild(parent, index))
        return kInvalidNodeID;

    NodeID child = adapter->GetNthChild(parent, index);
    return IsNodeSelectable(child) ? std::move(child) : NodeID_rv{};
}

bool TreeViewEventHandler::IsHiddenRoot(const NodeID& node) const
{
    return node.IsValid() && !Peek<ITreeViewAttributes>(this)->ShouldDisplayRootNode() &&
           node == Peek<ITreeViewHierarchyAdapter>(this)->GetRootNode();
}

bool TreeViewEventHandler::HasRows() const
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const NodeID root = adapter->GetRootNode();
    return root.IsValid() && (!IsHiddenRoot(root) || adapter->GetNumChildren(root) > 0);
}

void TreeViewEventHandler::SelectOnlyAndShow(const NodeID& node)
{
    if (!node.IsValid())
        return;

    const InterfacePtr<ITreeViewController> controller{this};
    controller->DeselectAll(/*notify=*/false);
    controller->Select(node);
    Peek<ITreeViewMgr>(this)->ScrollToNode(node, ITreeViewMgr::kPlaceAtNearestEdge);
}
