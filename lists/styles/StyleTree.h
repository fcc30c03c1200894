#pragma once

#include "core/plugin/Export.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/TypeAhead.h"
#include "platform/toolkit/tree/TreeViewBases.h"

// The parts of a tree view whose nodes are IntNodeIDs of the UIDs of styles and style groups.

/// The selection of a style tree. Shift and Command join only styles with styles, and groups with groups.
///
/// kListSelectionChangedByUserMsg asks the panel to apply the selected style. It follows a plain click; on the
/// style that was selected already, only when that is overridden or Option is down. kListDragBeginsMsg is
/// announced before and after the drag of a row.
class GIZMOTRAY_EXPORT StyleTVController : public CTreeViewController {
public:
    explicit StyleTVController(ILXUnknown* boss);

    void ProcessSelectionRules(IEvent* event, UID rowWidget, bool16 notify = true) override;
    ~StyleTVController() override;

    /// What the node names in the active workspace: a style, a group, or with kNoNode neither.
    static IStyleGroupHierarchy::NodeType GetStyleNodeKind(const NodeID& node);

protected:
    /// Whether applying the node's style to the active selection would change anything.
    virtual bool16 IsActiveStyleOverriden(const NodeID& node) const;

private:
    void ExtendSelection(const IEvent* event, const NodeID& clicked, bool16 notify);
    void SelectRangeOfKind(const NodeID& clicked, IStyleGroupHierarchy::NodeType kind, bool16 notify);
    /// Answers whether the style is to be applied.
    bool SelectAlone(const IEvent* event, const NodeID& clicked);
    bool DragRow(const IControlView* row, IEvent* event, bool16 notify);
};

/// Gives type-ahead the name of a node's style, from the database of the boss's IUIDData. A subclass supplies
/// GetTableIID.
class GIZMOTRAY_EXPORT CStylePanelTreeViewTypeAhead : public CLXUnknown<ITreeViewTypeAhead> {
public:
    using CLXUnknown::CLXUnknown;

    /// Empty for a node that names no style or group.
    LXString GetStringForNode(const NodeID& node) const override;
};
