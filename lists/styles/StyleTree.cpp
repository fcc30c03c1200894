#include "lists/styles/StyleTree.h"

#include "lists/dragdrop/DragStart.h"
#include "lists/nodes/NodeIDs.h"
#include "lists/styles/StyleLookUps.h"
#include "platform/host/DragDrop.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/styles/StyleSuite.h"

namespace {

UID UIDOf(const NodeID& node)
{
    const auto* numbered = node.As<IntNodeID>();
    return numbered ? UID{static_cast<uint32>(numbered->Get())} : kInvalidUID;
}

} // namespace

StyleTVController::StyleTVController(ILXUnknown* boss) : CTreeViewController(boss) {}

StyleTVController::~StyleTVController() = default;

void StyleTVController::ProcessSelectionRules(IEvent* event, UID rowWidget, bool16 notify)
{
    const bool isPress = event->GetType() == IEvent::kLButtonDn || event->GetType() == IEvent::kRButtonDn;
    if (!isPress || fSelectionMode == kNoSelection)
        return;

    const auto self = Hold(this);
    const auto row = Instantiate<IControlView>({GetDataBase(this), rowWidget});
    const InterfacePtr<IRowWidgetNode> rowNode{row};
    if (!rowNode)
        return;

    const NodeID clicked = rowNode->Get();
    const bool extends = event->CmdKeyDown() || (event->ShiftKeyDown() && !event->OptionAltKeyDown());
    if (fSelectionMode == kMultipleSelection && extends) {
        ExtendSelection(event, clicked, notify);
        return;
    }

    const bool applies = SelectAlone(event, clicked);
    if (!DragRow(row, event, notify) && applies && notify)
        NotifyOfChange(/*notify=*/true, kListSelectionChangedByUserMsg);
}

void StyleTVController::ExtendSelection(const IEvent* event, const NodeID& clicked, bool16 notify)
{
    const NodeIDList before = GetSelectedItems();
    if (event->CmdKeyDown() && IsSelected(clicked)) {
        Deselect(clicked);
        return;
    }

    const auto anchorKind = before.empty() ? IStyleGroupHierarchy::kNoNode : GetStyleNodeKind(before.front());
    if (event->ShiftKeyDown())
        SelectRangeOfKind(clicked, anchorKind, notify);
    if (event->CmdKeyDown() && (before.empty() || GetStyleNodeKind(clicked) == anchorKind))
        Select(clicked, notify);
}

void StyleTVController::SelectRangeOfKind(const NodeID& clicked, IStyleGroupHierarchy::NodeType kind,
                                          bool16 notify)
{
    const NodeID anchor = fAnchor.IsValid() ? fAnchor : clicked;
    DeselectAll(notify);
    Select(anchor, notify);
    if (anchor == clicked)
        return;

    const InterfacePtr<ITreeViewMgr> tree{this};
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    const bool isDown = CTreeViewMgr::AboveOrBelow(adapter, anchor, clicked) < 0;
    TreeNodeTraverser walk{anchor, tree, /*expandedOnly=*/true,
                           isDown ? TreeNodeTraverser::kDownward : TreeNodeTraverser::kUpward};
    for (NodeID node = walk.Next(); node.IsValid(); node = walk.Next()) {
        if (GetStyleNodeKind(node) == kind)
            Select(node, notify);
        if (node == clicked)
            break;
    }
}

bool StyleTVController::SelectAlone(const IEvent* event, const NodeID& clicked)
{
    const NodeIDList before = GetSelectedItems();
    if (IsSelected(clicked) && !event->OptionAltKeyDown())
        return before.size() == 1 && IsActiveStyleOverriden(clicked);

    if (!before.empty())
        DeselectAll(/*notify=*/false);
    Select(clicked, /*notify=*/false);
    return true;
}

bool StyleTVController::DragRow(const IControlView* row, IEvent* event, bool16 notify)
{
    const InterfacePtr<IDragDropSource> source{row};
    if (!source || !source->WillDrag(event))
        return false;

    // The new selection should show while the button is held.
    if (InterfacePtr<IControlView> view{this})
        view->ForceRedraw();
    if (bool16 wasReleased = false; !IsUserStartingDrag(event, wasReleased))
        return false;

    NotifyOfChange(/*notify=*/true, kListDragBeginsMsg);
    if (!HandDragToController(source, event))
        return false;

    DeselectAll(/*notify=*/false);
    if (notify)
        NotifyOfChange(/*notify=*/true, kListDragBeginsMsg);
    return true;
}

IStyleGroupHierarchy::NodeType StyleTVController::GetStyleNodeKind(const NodeID& node)
{
    const auto style = Instantiate<IStyleGroupHierarchy>({GetActiveWorkspaceRef().dataBase, UIDOf(node)});
    return style ? style->GetNodeType() : IStyleGroupHierarchy::kNoNode;
}

bool16 StyleTVController::IsActiveStyleOverriden(const NodeID& node) const
{
    const auto suite = QuerySelectionInterface<IStyleSuite>();
    if (!suite || suite->CountStyles(IStyleSuite::kFirstForm) <= 0)
        return true;

    const UID style = UIDOf(node);
    const bool isActive = suite->GetNthStyle(IStyleSuite::kFirstForm, 0) == style ||
                          suite->GetNthStyle(IStyleSuite::kSecondForm, 0) == style;
    return !isActive || suite->IsStyleOverridden(style);
}

LXString CStylePanelTreeViewTypeAhead::GetStringForNode(const NodeID& node) const
{
    const InterfacePtr<IUIDData> data{this};
    const auto style = Instantiate<IStyleGroupHierarchy>({data ? data->Get().dataBase : nullptr, UIDOf(node)});
    return style ? style->GetName() : kNullString;
}
