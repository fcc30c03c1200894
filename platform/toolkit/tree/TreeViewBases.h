#pragma once

#include "platform/toolkit/tree/TreeView.h"

#include <map>
#include <set>

class IPanelControlData;

/// The toolkit's selection: a click selects a row, Command toggles one, and Shift takes a range.
class CTreeViewController : public CLXUnknown<ITreeViewController> {
public:
    enum SelectionMode : int16 { kNoSelection = 0, kSingleSelection = 1, kMultipleSelection = 2 };

    explicit CTreeViewController(ILXUnknown* boss, SelectionMode mode = kSingleSelection)
        : CLXUnknown(boss), fSelectionMode(mode)
    {
    }

    void ProcessSelectionRules(IEvent* event, UID rowWidget, bool16 notify = true) override;
    void DeselectAll(bool16 notify = true, bool16 changeHilite = true) override;
    void Select(const NodeID& node, bool16 notify = true, bool16 changeHilite = true) override;
    void Deselect(const NodeID& node, bool16 notify = true, bool16 changeHilite = true) override;
    bool16 IsSelected(const NodeID& node) const override { return fMembers.contains(node); }
    NodeIDList GetSelectedItems() const override;
    NodeIDList GetSelectedItemsDisplayOrder() const override;
    bool16 AllowsSelection() const override { return fSelectionMode != kNoSelection; }
    /// The anchor while it is selected, or else the node that was selected first.
    NodeID_rv GetMasterItem() const override;

    void SetSelectionMode(SelectionMode mode) { fSelectionMode = mode; }

protected:
    virtual void NotifyOfChange(bool16 notify, ClassID message);
    virtual void ChangeHilite(const NodeID& node, bool16 hilite);
    /// Has the tree catch up with its adapter, which deselects the nodes that have left it.
    virtual void UpdateSelection() const;
    /// Empties the selection without a word and without changing a row, and answers what it held.
    virtual NodeIDList ClearSelection();
    /// Whether a press on the row of a selected node leaves the selection as it is, so that the press can act
    /// on all of it: a right press does, and so does any press on a row that can be dragged.
    virtual bool16 IgnoreIfNodeIsSelected(IEvent* event, const ILXUnknown* row) const;

public:
    virtual ~CTreeViewController() = default;

protected:
    SelectionMode fSelectionMode;
    /// Where a range starts: the node last selected into an empty selection. It outlasts DeselectAll.
    NodeID fAnchor;

private:
    void SelectRangeTo(const NodeID& end);

    NodeIDList fSelection;
    std::set<NodeID> fMembers;
};

/// Makes row widgets from the view resource that a subclass registers for the current style.
///
/// A subclass may call ApplyIndentToWidget, HideExpanderIfNotExpandable, SetNodeName and SetNodeIcon as it
/// fills a row. The tree calls none of them: it places its rows itself, and an expander draws only while its
/// node has children.
class CTreeViewWidgetMgr : public CLXUnknown<ITreeViewWidgetMgr> {
public:
    enum Options : int32 { kNoOptions = 0, kIndentByDepth = 1 };

    explicit CTreeViewWidgetMgr(ILXUnknown* boss, Options options = kNoOptions)
        : CLXUnknown(boss), fOptions(options)
    {
    }

    InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) const override;
    WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
    /// Gives the row its node and its hilite, and then calls ApplyDataToWidget.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const override;
    void PreDeleteWidget(IControlView*) const override {}
    /// The height of the row resource.
    LXReal GetNodeWidgetHeight(const NodeID& node) const override;
    /// From the node's indent to the right edge of the node panel.
    LXReal GetNodeWidgetWidth(const NodeID& node) const override;
    /// With kIndentByDepth, a level further in for each level of the tree; else the base indent.
    LXReal GetIndentForNode(const NodeID& node) const override;
    /// A style that is not registered changes nothing.
    void SetStyle(Style style) override;
    Style GetStyle() const override { return fStyle; }
    virtual ~CTreeViewWidgetMgr() = default;

protected:
    /// Puts the node's item into the row.
    virtual bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32 rowIndex) const = 0;
    /// Called once, before the first row is needed, to call RegisterStyleWidget for each style.
    virtual void RegisterStyles() = 0;
    /// Moves the row sideways to the node's indent, less the distance that the tree is scrolled sideways.
    virtual void ApplyIndentToWidget(const NodeID& node, IControlView* row) const;
    /// Where the rows of the top level begin.
    virtual LXReal GetBaseIndentOffset() const { return 0; }
    /// The width that the rows share: that of the node panel.
    virtual LXReal GetTreeViewWidth() const;
    /// Hilites the row while its node is selected.
    virtual void ApplyHighlightToWidget(const NodeID& node, IControlView* row) const;
    /// How much further in each level begins than the one that holds it.
    virtual LXReal GetIndent() const;
    virtual void RegisterStyleWidget(Style style, RsrcID row, PluginID plugIn);
    /// Shows the row's expanders while its node has children, and hides them while it has none.
    virtual void HideExpanderIfNotExpandable(const NodeID& node, IPanelControlData* row) const;
    /// Puts the name into the row's kRowTextWidgetID, if it has one.
    virtual void SetNodeName(IPanelControlData* row, const LXString& name) const;
    /// Shows the plug-in's picture in the row's kRowIconWidgetID, if the row has one.
    virtual void SetNodeIcon(IPanelControlData* row, RsrcID icon, PluginID plugIn) const;
    virtual bool16 IsOptionSet(Options option) const { return (fOptions & option) != 0; }
    /// Calls RegisterStyles the first time that it is called.
    virtual void LazyRegisterStyles() const;
    /// Changes to a registered style, and has the tree make its rows anew.
    virtual void InternalSetStyle(Style style);

private:
    RsrcSpec GetRowResource() const;

    Options fOptions;
    Style fStyle = kLargeStyle;
    std::map<Style, RsrcSpec> fRowResources;
};
