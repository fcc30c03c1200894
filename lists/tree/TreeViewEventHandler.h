#pragma once

#include "lists/tree/TreeScrollBarSizes.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/tree/TreeView.h"

/// The handler of a tree view or list box itself: its keys, the wheel, and clicks on its background.
/// Its boss has the tree's adapter, controller, manager and attributes. Typed characters go on to the toolkit's
/// tree view (KSHostedWidgetEH::KeyCmd), which selects a row by them when the boss has an ITreeViewTypeAhead.
class GIZMOTRAY_EXPORT TreeViewEventHandler : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override { return DeselectAll(event); }
    bool16 RButtonDn(IEvent* event) override { return DeselectAll(event); }
    /// Shift scrolls ten times as far, and Command along the other axis.
    bool16 MouseWheel(IEvent* event) override;
    /// Calls the hook for the key. Other keys, and all with Command, Option or Control, are left to others.
    bool16 KeyDown(IEvent* event) override;
    void PostGetKeyFocus() override;
    void PostGiveUpKeyFocus() override { InvalidateFocusTrim(); }
    /// While there is a row to select.
    bool16 CanHaveKeyFocus() const override;

    /// Clears the selection if the event is clear of the scroll bars, and answers whether it is.
    bool16 DeselectAll(IEvent* event);

protected:
    /// Collapses or expands the selected nodes.
    virtual bool16 HandleLeftRightKey(IEvent* event, const VirtualKey& key);
    virtual bool16 HandleHomeKey(IEvent* event);
    virtual bool16 HandleEndKey(IEvent* event);
    /// Answer false for a node that the keys are to pass over.
    virtual bool16 IsNodeSelectable(const NodeID&) const { return true; }
    /// Moves the selection by a row, or with Shift extends it.
    virtual bool16 HandleUpDownKey(IEvent* event, const VirtualKey& key);
    /// Scrolls by a page; in a selectable dialog, does what the arrows do.
    virtual bool16 HandlePageUpDownKey(IEvent* event, const VirtualKey& key);
    /// A chance to edit the selection from which an arrow key starts.
    virtual void AdjustSelectedItems(NodeIDList& /*selection*/) {}

    bool16 DoLButtonDn(IEvent* event, bool16 deselect) { return !deselect || DeselectAll(event); }
    bool16 DoRButtonDn(IEvent* event, bool16 deselect) { return DoLButtonDn(event, deselect); }
    void InvalidateFocusTrim();
    /// The height of the horizontal scroll bar, or the width of the vertical one, as first measured.
    int32 ScrollBarAdjustment(bool16 horizontal);
    void SelectFirstNode();
    void SelectLastNode();
    /// Selects the row next to the selection.
    void SelectNode(TreeDirection direction, bool16 extend);

private:
    NodeID_rv GetFirstVisibleAndSelectableNode() const;
    NodeID_rv GetFirstNode() const;
    NodeID_rv GetLastSelectableChild(const NodeID& parent) const;
    NodeID_rv GetNodeBeyond(const NodeIDList& selection, TreeDirection direction) const;
    NodeID_rv GetChildIfSelectable(const NodeID& parent, int32 index) const;
    bool IsHiddenRoot(const NodeID& node) const;
    bool HasRows() const;
    void SelectOnlyAndShow(const NodeID& node);

    TreeScrollBarSizes fScrollBars;
};
