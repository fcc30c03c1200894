/*
 * Answers a tree's questions about flat lists: what the root is, how many children it has, and
 * which node belongs to which index. A node is recognised as the root by comparison with
 * GetRootNode(), which must therefore give an equal node each time. From index to node the way is
 * direct, but the way back is a search through the list. The string and view adapters keep no copy
 * of the items; they read the boss's control data on each call, so that an edit there shows in the
 * next answer.
 */
#include "lists/nodes/ListAdapters.h"

#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/tree/ListNodeIDs.h"

namespace {

constexpr int32 kPlaceholderItemCount = 10;
// StringListBoxControlData counts its item IDs up from 0, so a negative ID keeps the root apart
// from its items.
constexpr int32 kRootItemID = -2;
constexpr LXRect kRootViewFrame{0, 0, 207, 14};

// The root gets an empty node as its parent. Any other node gets the root, without a check that it
// is in the list.
NodeID_rv ParentInFlatList(const NodeID& node, NodeID root)
{
    return node == root ? NodeID_rv{} : std::move(root);
}

int32 FindIndex(int32 count, const auto& isSought)
{
    for (int32 i = 0; i < count; ++i) {
        if (isSought(i))
            return i;
    }
    return kNotFound;
}

} // namespace

NodeID_rv ListTreeViewAdapter::GetRootNode() const
{
    return ListIndexNodeID::RootNodeID();
}

NodeID_rv ListTreeViewAdapter::GetParentNode(const NodeID& node) const
{
    return ParentInFlatList(node, GetRootNode());
}

int32 ListTreeViewAdapter::GetNumChildren(const NodeID& node) const
{
    return node == GetRootNode() ? GetNumListItems() : 0;
}

NodeID_rv ListTreeViewAdapter::GetNthChild(const NodeID&, const int32& n) const
{
    return GetNthListItem(n);
}

int32 ListTreeViewAdapter::GetChildIndex(const NodeID&, const NodeID& child) const
{
    // Asks for one node after another until one is equal, so the item at index 999 takes 1000
    // calls. A subclass's GetNthListItem must give equal nodes for the same n, or nothing is
    // found.
    return FindIndex(GetNumListItems(), [&](int32 i) { return GetNthListItem(i) == child; });
}

int32 ListTreeViewAdapter::GetNumListItems() const
{
    return kPlaceholderItemCount;
}

NodeID_rv ListTreeViewAdapter::GetNthListItem(const int32& n) const
{
    return ListIndexNodeID::Create(n);
}

NodeID_rv StringListBoxTreeAdapter::GetRootNode() const
{
    return IntNodeID::Create(kRootItemID);
}

NodeID_rv StringListBoxTreeAdapter::GetParentNode(const NodeID& node) const
{
    return ParentInFlatList(node, GetRootNode());
}

int32 StringListBoxTreeAdapter::GetNumChildren(const NodeID& node) const
{
    return node == GetRootNode() ? GetLength() : 0;
}

NodeID_rv StringListBoxTreeAdapter::GetNthChild(const NodeID& parent, const int32& n) const
{
    // Any parent but the root has 0 children, so this one range check also turns down children of
    // items.
    return n >= 0 && n < GetNumChildren(parent) ? IntNodeID::Create(GetIDAt(n)) : NodeID_rv{};
}

int32 StringListBoxTreeAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const
{
    const auto* item = child.As<IntNodeID>();
    if (!item)
        return kNotFound;

    const int32 length = GetNumChildren(parent);
    // The bisection answers only with an exact match, so its index can be relied on even if the
    // IDs don't ascend. Only a miss proves nothing.
    if (const int32 index = BisectForID(item->Get(), length); index != kNotFound)
        return index;
    // Finds what the bisection missed. An ID that no item has costs this full scan too.
    return FindIndex(length, [&](int32 i) { return GetIDAt(i) == item->Get(); });
}

NodeID_rv StringListBoxTreeAdapter::GetGenericNodeID() const
{
    return IntNodeID::Create(IStringListBoxControlData::kNoItemID);
}

int32 StringListBoxTreeAdapter::GetLength() const
{
    return Peek<IStringListBoxControlData>(this)->Length();
}

int32 StringListBoxTreeAdapter::GetIDAt(int32 index) const
{
    return Peek<IStringListBoxControlData>(this)->GetIDAt(index);
}

/// Most lists are filled by appending, so that their IDs ascend. In any other this may miss the item.
int32 StringListBoxTreeAdapter::BisectForID(int32 id, int32 length) const
{
    // Searches from low up to, but not including, high. With the IDs 3, 0, 1, 2 and a search for
    // 3, it looks at index 2 (ID 1), then at index 3 (ID 2), and ends without a find although the
    // item stands at index 0.
    for (int32 low = 0, high = length; low < high;) {
        const int32 middle = low + (high - low) / 2;
        const int32 found = GetIDAt(middle);
        if (found == id)
            return middle;
        if (found < id)
            low = middle + 1;
        else
            high = middle;
    }
    return kNotFound;
}

NodeID_rv ViewListBoxTreeAdapter::GetRootNode() const
{
    // Made on first use and then kept, so that later calls name the same view as root. If it can't
    // be created, fRootView stays empty and the next call tries again.
    if (!fRootView) {
        fRootView = CreateObject<IControlView>(kListRootViewBoss);
        if (fRootView)
            fRootView->Init(kListRootViewWidgetID, kRootViewFrame, /*rsrcID=*/0);
    }
    return ViewNodeID::Create(fRootView);
}

NodeID_rv ViewListBoxTreeAdapter::GetParentNode(const NodeID& node) const
{
    return ParentInFlatList(node, GetRootNode());
}

int32 ViewListBoxTreeAdapter::GetNumChildren(const NodeID& node) const
{
    return node == GetRootNode() ? Peek<IViewListBoxControlData>(this)->Length() : 0;
}

NodeID_rv ViewListBoxTreeAdapter::GetNthChild(const NodeID& parent, const int32& n) const
{
    const auto& views = *Peek<IViewListBoxControlData>(this);
    return n >= 0 && n < GetNumChildren(parent) ? ViewNodeID::Create(views[n]) : NodeID_rv{};
}

int32 ViewListBoxTreeAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const
{
    const auto* item = child.As<ViewNodeID>();
    if (!item)
        return kNotFound;

    const auto& views = *Peek<IViewListBoxControlData>(this);
    // Views are matched by pointer, so what a view contains plays no part.
    return FindIndex(GetNumChildren(parent), [&](int32 i) { return views[i] == item->GetView(); });
}

NodeID_rv ViewListBoxTreeAdapter::GetGenericNodeID() const
{
    return ViewNodeID::Create();
}
