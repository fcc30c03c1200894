#pragma once

#include "platform/host/DataHolders.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/tree/NodeID.h"

// The interfaces of a tree view's boss. A list box is a tree view whose rows are the children of a hidden root.

class IEvent;

inline constexpr WidgetID kHorizontalScrollBarWidgetID{0x61C};
inline constexpr WidgetID kVerticalScrollBarWidgetID{0x61D};
/// The child of a tree view that holds the row widgets, from the top down.
inline constexpr WidgetID kNodePanelWidgetID{0x61F};

/// A widget's second IEventHandler, which sees a pointer event before the widgets inside it do.
inline constexpr LXIID kPreChildEventHandlerIID = LXIID::Named("PreChildEventHandler");

/// The classes of window in which a plain click gives a tree key focus.
inline constexpr ClassID kClickToFocusWindowBosses[] = {ClassID{0x630}, ClassID{0x631}, ClassID{0x632}};

// Announced on the protocol ITreeViewController::kIID; the last two on IListControlData::kIID as well.
inline constexpr ClassID kListSelectionChangedMsg{0x76B};
inline constexpr ClassID kListSelectionChangedByUserMsg{0x76C};
/// The third message with which a list may report another selection.
inline constexpr ClassID kListSelectionAdjustedMsg{0x785};
inline constexpr ClassID kListDragBeginsMsg{0x787};

/// The node that a row widget shows just now.
using IRowWidgetNode = IValueHolder<NodeID, 0x671>;
/// When a row widget has this and it is true, clicks on the row do nothing.
using IClickSuppressionFlag = IValueHolder<bool16, 0x6CF>;

/// Presents a model as a tree.
class ITreeViewHierarchyAdapter : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x673};

    virtual NodeID_rv GetRootNode() const = 0;
    /// Invalid for the root.
    virtual NodeID_rv GetParentNode(const NodeID& node) const = 0;
    virtual int32 GetNumChildren(const NodeID& node) const = 0;
    /// Whether the child gets a row.
    virtual bool16 ShouldAddNthChild(const NodeID& parent, const int32& n) const = 0;
    virtual NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const = 0;
    /// kNotFound when it is no child of the parent.
    virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
    /// The node for a row widget that stands for no item.
    virtual NodeID_rv GetGenericNodeID() const = 0;
};

class ITreeViewAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x669};

    enum Axis : int32 { kVertical = 0, kHorizontal = 1 };

    virtual bool16 ShouldDisplayRootNode() const = 0;
    virtual bool16 HasScrollBar(Axis axis) const = 0;
    /// One step of scrolling is the step, in pixels, over its divisor.
    virtual int32 GetScrollStep(Axis axis) const = 0;
    virtual int32 GetScrollStepDivisor(Axis axis) const = 0;
};

/// Keeps a tree's rows, which nodes are expanded, and how far it is scrolled. Only rows in view have widgets.
class ITreeViewMgr : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x66B};

    /// Where a row that is not wholly in view is brought.
    enum Placement : int32 { kPlaceAtTop = 0, kPlaceAtNearestEdge = 2 };

    /// Reads the whole tree from the adapter now.
    virtual void RebuildTree(bool16 collapseAll) = 0;
    /// Lets go of every row. The adapter is read again when the rows are next needed.
    virtual void ClearTree(bool16 collapseAll) = 0;
    /// Fills the node's row again; with childrenChanged, all below it is read again too.
    virtual void NodeChanged(const NodeID& node, bool16 childrenChanged = true, bool16 redrawNow = false) = 0;
    /// Null when the node has no row in view.
    virtual InterfacePtr<IControlView> QueryWidgetFromNode(const NodeID& node) = 0;

    virtual void ExpandNode(const NodeID& node, bool16 withDescendants) = 0;
    virtual void CollapseNode(const NodeID& node, bool16 withDescendants) = 0;
    /// A hidden root always is.
    virtual bool16 IsNodeExpanded(const NodeID& node) const = 0;

    /// The part of all the rows that is in view: its top is how far the tree is scrolled.
    virtual LXRect GetVisibleContentBounds() = 0;
    /// A positive amount moves toward the start.
    virtual void ScrollBy(int32 amount, bool16 vertical) = 0;
    virtual void ScrollToNode(const NodeID& node, Placement placement) = 0;
    virtual void ScrollPageUp() = 0;
    virtual void ScrollPageDown() = 0;
};

/// Keeps a tree's selection. With notify a change is announced, and with changeHilite the rows show it.
class ITreeViewController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x66A};

    /// Changes the selection as a press on the row widget asks. The UID is of the controller's database.
    virtual void ProcessSelectionRules(IEvent* event, UID rowWidget, bool16 notify = true) = 0;
    virtual void DeselectAll(bool16 notify = true, bool16 changeHilite = true) = 0;
    /// Adds to the selection, even where the user can select only one node.
    virtual void Select(const NodeID& node, bool16 notify = true, bool16 changeHilite = true) = 0;
    virtual void Deselect(const NodeID& node, bool16 notify = true, bool16 changeHilite = true) = 0;
    virtual bool16 IsSelected(const NodeID& node) const = 0;
    /// In the order in which they were selected.
    virtual NodeIDList GetSelectedItems() const = 0;
    /// In the order of their rows, from the top.
    virtual NodeIDList GetSelectedItemsDisplayOrder() const = 0;
    virtual bool16 AllowsSelection() const = 0;
    /// The node from which a range is selected; invalid while nothing is.
    virtual NodeID_rv GetMasterItem() const = 0;
};

/// Makes, sizes and fills a tree's row widgets. A widget is used again for other nodes of its type.
class ITreeViewWidgetMgr : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x672};

    /// Rows come in a large and a small style.
    enum Style : int32 { kSmallStyle = 1, kLargeStyle = 2 };

    virtual InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) const = 0;
    virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
    /// Makes the widget show the node. The row index counts the tree's rows from the top.
    virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const = 0;
    virtual void PreDeleteWidget(IControlView* row) const = 0;
    virtual LXReal GetNodeWidgetHeight(const NodeID& node) const = 0;
    virtual LXReal GetNodeWidgetWidth(const NodeID& node) const = 0;
    /// The left edge of the node's row.
    virtual LXReal GetIndentForNode(const NodeID& node) const = 0;
    virtual void SetStyle(Style style) = 0;
    virtual Style GetStyle() const = 0;
};

/// A way through a tree's rows.
enum TreeDirection : int32 { kTreeDown = -1, kTreeUp = 1 };

class CTreeViewMgr {
public:
    /// kTreeUp when the second node's row is above the first's, kTreeDown when below, and 0 for one node.
    static int32 AboveOrBelow(const ITreeViewHierarchyAdapter* adapter, const NodeID& from, const NodeID& to);
};

/// Walks a tree from a node in the order of its rows, whether or not the adapter shows them.
class TreeNodeTraverser {
public:
    enum Direction : int32 { kDownward = 0, kUpward = 1 };

    /// With expandedOnly, the walk passes over whatever is inside a collapsed node.
    TreeNodeTraverser(NodeID start, const ITreeViewMgr* tree, bool16 expandedOnly, Direction direction);

    /// The next node, and invalid at the end. An upward walk comes to the root last, hidden or not.
    NodeID_rv Next();

private:
    NodeID_rv Above(const NodeID& node) const;
    NodeID_rv Below(const NodeID& node) const;
    int32 CountOpenChildren(const NodeID& node) const;

    NodeID fCurrent;
    const ITreeViewMgr* fTree;
    const ITreeViewHierarchyAdapter* fAdapter;
    bool fExpandedOnly;
    Direction fDirection;
};
