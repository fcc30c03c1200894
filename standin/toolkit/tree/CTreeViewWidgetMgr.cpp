/*
 * Supplies the rows of a tree with widgets: their resource, size, indent, highlight and content.
 * The current style picks the resource, and creation, widget type and height all follow from it.
 * Filling a widget sets its node and highlight and then hands its panel to ApplyDataToWidget.
 * Styles are registered on first need, and a change of style clears the tree so that its rows are
 * made anew.
 */
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/TreeViewBases.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/tree/TreeWidgets.h"

namespace {

constexpr LXReal kIndentPerLevel = 16;

const IControlView* NodePanelOf(const ILXUnknown* widgets)
{
    return FindDescendant(widgets, kNodePanelWidgetID);
}

} // namespace

InterfacePtr<IControlView> CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID&) const
{
    auto row = CreateObjectNoInit<IControlView>(nullptr, GetRowResource());
    if (row)
        row->DoPostCreate();
    return row;
}

WidgetID CTreeViewWidgetMgr::GetWidgetTypeForNode(const NodeID&) const
{
    // Widgets of equal type are reused for one another's nodes, so a subclass that makes different
    // widgets for different nodes must answer different types.
    return WidgetID{GetRowResource().id};
}

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const
{
    if (InterfacePtr<IRowWidgetNode> shown{row})
        shown->Set(node);
    // A reused widget may still carry the highlight of its former node, so it is set either way.
    ApplyHighlightToWidget(node, row);

    const InterfacePtr<IPanelControlData> panel{row};
    return panel && ApplyDataToWidget(node, panel, rowIndex);
}

LXReal CTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID&) const
{
    const standin::Widget* row = standin::The<standin::Resources>().FindView(GetRowResource());
    return row ? row->frame.Height() : 0;
}

// The row reaches from its indent to the right edge of the panel: in a panel 200 wide, an indent
// of 32 leaves 168.
LXReal CTreeViewWidgetMgr::GetNodeWidgetWidth(const NodeID& node) const
{
    // Without a node panel there is no width to share, whatever the indent.
    return NodePanelOf(this) ? GetTreeViewWidth() - GetIndentForNode(node) : 0;
}

LXReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const
{
    if (!IsOptionSet(kIndentByDepth))
        return GetBaseIndentOffset();

    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    // A hidden root must not cost its children an indent. With it hidden, a grandchild of the root
    // has two ancestors and gets depth -1 + 2 = 1, one indent more than the base.
    int32 depth = Peek<ITreeViewAttributes>(this)->ShouldDisplayRootNode() ? 0 : -1;
    for (NodeID above = adapter->GetParentNode(node); above.IsValid(); above = adapter->GetParentNode(above))
        ++depth;
    return GetBaseIndentOffset() + depth * GetIndent();
}

void CTreeViewWidgetMgr::SetStyle(Style style)
{
    // The test below needs the styles to be there. A style that was not registered leaves the
    // current one in force.
    LazyRegisterStyles();
    if (fRowResources.contains(style))
        InternalSetStyle(style);
}

void CTreeViewWidgetMgr::ApplyIndentToWidget(const NodeID& node, IControlView* row) const
{
    // Rows are placed relative to the scrolled view: an indent of 32, scrolled by 10, gives x =
    // 22.
    const LXReal scrolled = Peek<ITreeViewMgr>(this)->GetVisibleContentBounds().left;
    row->MoveTo({GetIndentForNode(node) - scrolled, row->GetFrame().top});
}

LXReal CTreeViewWidgetMgr::GetTreeViewWidth() const
{
    const IControlView* panel = NodePanelOf(this);
    return panel ? panel->GetFrame().Width() : 0;
}

void CTreeViewWidgetMgr::ApplyHighlightToWidget(const NodeID& node, IControlView* row) const
{
    if (InterfacePtr<ITreeViewController> selection{this})
        row->Hilite(selection->IsSelected(node));
}

LXReal CTreeViewWidgetMgr::GetIndent() const
{
    return kIndentPerLevel;
}

void CTreeViewWidgetMgr::RegisterStyleWidget(Style style, RsrcID row, PluginID plugIn)
{
    fRowResources[style] = {WLocaleSetting::GetLocale(), plugIn, kViewRsrcType, row};
}

void CTreeViewWidgetMgr::HideExpanderIfNotExpandable(const NodeID& node, IPanelControlData* row) const
{
    // Both states are set, since a reused row may come from a node with children or from one
    // without.
    const bool isExpandable = Peek<ITreeViewHierarchyAdapter>(this)->GetNumChildren(node) > 0;
    for (const auto& child : ChildrenOf(row)) {
        if (standin::As<standin::ExpanderView>(child))
            child->Show(isExpandable);
    }
}

void CTreeViewWidgetMgr::SetNodeName(IPanelControlData* row, const LXString& name) const
{
    if (InterfacePtr<ITextControlData> text{row->FindWidget(kRowTextWidgetID)})
        text->SetString(name);
}

void CTreeViewWidgetMgr::SetNodeIcon(IPanelControlData* row, RsrcID icon, PluginID plugIn) const
{
    if (IControlView* picture = row->FindWidget(kRowIconWidgetID)) {
        picture->SetRsrcPluginID(plugIn);
        picture->SetRsrcID(icon);
    }
}

void CTreeViewWidgetMgr::LazyRegisterStyles() const
{
    if (fRowResources.empty())
        const_cast<CTreeViewWidgetMgr*>(this)->RegisterStyles();
}

void CTreeViewWidgetMgr::InternalSetStyle(Style style)
{
    if (std::exchange(fStyle, style) == style)
        return;

    // The expanded nodes are kept; only the rows and their widgets go, since both depend on the
    // style.
    if (InterfacePtr<ITreeViewMgr> tree{this})
        tree->ClearTree(/*collapseAll=*/false);
}

RsrcSpec CTreeViewWidgetMgr::GetRowResource() const
{
    LazyRegisterStyles();
    const auto found = fRowResources.find(fStyle);
    return found == fRowResources.end() ? RsrcSpec{} : found->second;
}
