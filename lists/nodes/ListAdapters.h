#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/tree/TreeView.h"

// Adapters that present a flat list as a tree: every item is a child of the root.

/// The base for a list of your own. Override GetNumListItems, and GetNthListItem if an index won't do as node.
/// GetNthListItem is asked for whatever n the tree asks for, so that an n outside the list is yours to answer.
class GIZMOTRAY_EXPORT ListTreeViewAdapter : public CLXUnknown<ITreeViewHierarchyAdapter> {
public:
    using CLXUnknown::CLXUnknown;

    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    bool16 ShouldAddNthChild(const NodeID&, const int32&) const override { return true; }
    /// The parent is taken to be the root, here and in GetChildIndex. The n goes to GetNthListItem unchecked.
    NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override { return GetRootNode(); }

    /// Ten, until a subclass says otherwise.
    virtual int32 GetNumListItems() const;
    /// A ListIndexNodeID.
    virtual NodeID_rv GetNthListItem(const int32& n) const;
    virtual ~ListTreeViewAdapter() = default;
};

/// Presents the IStringListBoxControlData of its boss. An item's node is the IntNodeID of its item ID.
class GIZMOTRAY_EXPORT StringListBoxTreeAdapter : public CLXUnknown<ITreeViewHierarchyAdapter> {
public:
    using CLXUnknown::CLXUnknown;

    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    bool16 ShouldAddNthChild(const NodeID&, const int32&) const override { return true; }
    NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override;
    virtual ~StringListBoxTreeAdapter() = default;

protected:
    virtual int32 GetLength() const;
    /// No two items may have the same ID.
    virtual int32 GetIDAt(int32 index) const;

private:
    int32 BisectForID(int32 id, int32 length) const;
};

/// Presents the IViewListBoxControlData of its boss. An item's node is the ViewNodeID of its view.
class GIZMOTRAY_EXPORT ViewListBoxTreeAdapter : public CLXUnknown<ITreeViewHierarchyAdapter> {
public:
    using CLXUnknown::CLXUnknown;

    /// The node of a widget that is made for the purpose, and kept for as long as the adapter lives.
    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    bool16 ShouldAddNthChild(const NodeID&, const int32&) const override { return true; }
    NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override;
    virtual ~ViewListBoxTreeAdapter() = default;

private:
    mutable InterfacePtr<IControlView> fRootView;
};
