#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeViewBases.h"
#include "standin/host/Resources.h"

namespace {

constexpr LXReal kIndentPerLevel = 16;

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
    return WidgetID{GetRowResource().id};
}

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const
{
    if (InterfacePtr<IRowWidgetNode> shown{row})
        shown->Set(node);
    if (InterfacePtr<ITreeViewController> selection{this})
        row->Hilite(selection->IsSelected(node));

    const InterfacePtr<IPanelControlData> panel{row};
    return panel && ApplyDataToWidget(node, panel, rowIndex);
}

LXReal CTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID&) const
{
    const standin::Widget* row = standin::The<standin::Resources>().FindView(GetRowResource());
    return row ? row->frame.Height() : 0;
}

LXReal CTreeViewWidgetMgr::GetNodeWidgetWidth(const NodeID& node) const
{
    const IControlView* panel = FindDescendant(this, kNodePanelWidgetID);
    return panel ? panel->GetFrame().Width() - GetIndentForNode(node) : 0;
}

LXReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const
{
    if (fOptions != kIndentByDepth)
        return 0;

    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    int32 depth = Peek<ITreeViewAttributes>(this)->ShouldDisplayRootNode() ? 0 : -1;
    for (NodeID above = adapter->GetParentNode(node); above.IsValid(); above = adapter->GetParentNode(above))
        ++depth;
    return depth * kIndentPerLevel;
}

void CTreeViewWidgetMgr::SetStyle(Style style)
{
    LazyRegisterStyles();
    if (!fRowResources.contains(style) || std::exchange(fStyle, style) == style)
        return;

    if (InterfacePtr<ITreeViewMgr> tree{this})
        tree->ClearTree(/*collapseAll=*/false);
}

void CTreeViewWidgetMgr::RegisterStyleWidget(Style style, RsrcID row, PluginID plugIn)
{
    fRowResources[style] = {WLocaleSetting::GetLocale(), plugIn, kViewRsrcType, row};
}

void CTreeViewWidgetMgr::LazyRegisterStyles() const
{
    if (fRowResources.empty())
        const_cast<CTreeViewWidgetMgr*>(this)->RegisterStyles();
}

RsrcSpec CTreeViewWidgetMgr::GetRowResource() const
{
    LazyRegisterStyles();
    const auto found = fRowResources.find(fStyle);
    return found == fRowResources.end() ? RsrcSpec{} : found->second;
}
