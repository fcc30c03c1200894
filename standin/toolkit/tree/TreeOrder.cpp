/*
 * Puts tree nodes in display order, either by comparing two nodes or by walking from one to the
 * next. Both rest on the parents and child indexes that the adapter gives. Neither asks whether
 * the adapter wants a child shown, so callers have to filter.
 */
#include "platform/toolkit/tree/TreeView.h"

namespace {

/// The index of each of the node's ancestors in its parent, from the top, and then its own.
R8Vector<int32> PathTo(const ITreeViewHierarchyAdapter* adapter, NodeID node)
{
    R8Vector<int32> path;
    for (NodeID parent; node.IsValid() && (parent = adapter->GetParentNode(node)).IsValid(); node = parent)
        path.insert(path.begin(), adapter->GetChildIndex(parent, node));
    return path;
}

} // namespace

int32 CTreeViewMgr::AboveOrBelow(const ITreeViewHierarchyAdapter* adapter, const NodeID& from, const NodeID& to)
{
    if (from == to)
        return 0;
    // A path sorts before the longer ones that begin with it, so a parent is above its children:
    // {1} < {1, 0} < {2}. The root's path is empty and comes first.
    return PathTo(adapter, to) < PathTo(adapter, from) ? kTreeUp : kTreeDown;
}

TreeNodeTraverser::TreeNodeTraverser(NodeID start, const ITreeViewMgr* tree, bool16 expandedOnly,
                                     Direction direction)
    : fCurrent(std::move(start)),
      fTree(tree),
      fAdapter(Peek<ITreeViewHierarchyAdapter>(tree)),
      fExpandedOnly(expandedOnly),
      fDirection(direction)
{
}

NodeID_rv TreeNodeTraverser::Next()
{
    // Once past either end, the walk stays invalid.
    if (fCurrent.IsValid())
        fCurrent = fDirection == kUpward ? Above(fCurrent) : Below(fCurrent);
    return fCurrent;
}

NodeID_rv TreeNodeTraverser::Above(const NodeID& node) const
{
    NodeID parent = fAdapter->GetParentNode(node);
    const int32 index = parent.IsValid() ? fAdapter->GetChildIndex(parent, node) : kNotFound;
    if (index == kNotFound)
        return kInvalidNodeID;
    if (index == 0)
        return parent;

    // The node above is the lowest open descendant of the sibling before, found by following last
    // children down.
    NodeID above = fAdapter->GetNthChild(parent, index - 1);
    while (const int32 count = CountOpenChildren(above))
        above = fAdapter->GetNthChild(above, count - 1);
    return above;
}

NodeID_rv TreeNodeTraverser::Below(const NodeID& node) const
{
    if (CountOpenChildren(node) > 0)
        return fAdapter->GetNthChild(node, 0);

    // Without open children, the next node is the next sibling of this node or of its nearest
    // ancestor that has one.
    for (NodeID child = node, parent; (parent = fAdapter->GetParentNode(child)).IsValid(); child = parent) {
        const int32 index = fAdapter->GetChildIndex(parent, child);
        if (index == kNotFound)
            break;
        if (index + 1 < CountOpenChildren(parent))
            return fAdapter->GetNthChild(parent, index + 1);
    }
    return kInvalidNodeID;
}

int32 TreeNodeTraverser::CountOpenChildren(const NodeID& node) const
{
    return node.IsValid() && (!fExpandedOnly || fTree->IsNodeExpanded(node)) ? fAdapter->GetNumChildren(node)
                                                                             : 0;
}
