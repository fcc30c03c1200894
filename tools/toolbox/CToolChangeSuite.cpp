#include "tools/toolbox/CToolChangeSuite.h"

#include "platform/host/Document.h"
#include "platform/host/Edition.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/Subject.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionUtils.h"

namespace {

InterfacePtr<ILayoutUtils> LayoutUtils()
{
    return UtilsBoss::QueryUtils<ILayoutUtils>();
}

/// The parts of a view's selection, each of which may be missing.
class ViewSelection {
public:
    explicit ViewSelection(IControlView* view) : fView(view), fManager(QueryViewSelection(view))
    {
        const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
        fItems = utils->QueryItemSelection(fManager);
        points = utils->QueryPathPointSelection(fManager);
    }

    void InvalidateHighlight() const
    {
        if (const auto highlighter = QuerySelectionInterface<ISelectionHighlighter>(fManager))
            highlighter->InvalidateSelection(fView);
    }

    void RefreshItems() const
    {
        if (fItems)
            fItems->Refresh(IItemGeometry::kIID);
    }

    InterfacePtr<IPathPointSelection> points;

private:
    IControlView* fView;
    InterfacePtr<ISelectionManager> fManager;
    InterfacePtr<IItemSelection> fItems;
};

void ActivateDirectSelectionTool()
{
    const auto manager = QueryApplicationService<IToolManager>();
    if (!manager || GetClass(manager->QueryActiveTool()) == kDirectSelectionToolBoss)
        return;
    if (const auto tool = UtilsBoss::QueryUtils<IToolUtils>()->QueryToolInBox(kDirectSelectionToolBoss))
        manager->SetActiveTool(tool);
}

void SetPathEditMode(bool on)
{
    if (static_cast<bool>(LayoutUtils()->IsPathEditMode()) != on)
        LayoutUtils()->SetPathEditMode(on);
}

/// Has the view's selection select the points of paths, and makes the direct-selection tool the active one; or
/// has it select whole items again. Path editing follows.
void SwitchPointSelection(IControlView* view, bool toPoints)
{
    const ViewSelection selection{view};
    const bool switches =
        selection.points && static_cast<bool>(selection.points->IsPointSelection()) != toPoints;
    if (switches) {
        selection.InvalidateHighlight();
        selection.points->SetPointSelection(toPoints);
        if (toPoints)
            ActivateDirectSelectionTool();
        else
            selection.points->Reset(/*notify=*/false);
    }
    SetPathEditMode(toPoints);
    selection.RefreshItems();
    if (switches)
        selection.InvalidateHighlight();
}

InterfacePtr<ISelectionManager> QuerySelection(const IControlView* view)
{
    return view ? QueryViewSelection(view) : QueryActiveContextInterface<ISelectionManager>();
}

InterfacePtr<IWorkspaceObject> QueryWorkspace(const IControlView* view)
{
    if (!view)
        return QueryActiveContextInterface<IWorkspaceObject>();

    const auto selection = QueryViewSelection(view);
    const auto document = QueryDocumentOf(selection ? selection->GetDataBase() : nullptr);
    return document ? Instantiate<IWorkspaceObject>(document->GetWorkspace()) : nullptr;
}

bool IsPathTool(const ITool* tool)
{
    return tool && tool->IsToolOfType(ITool::kPathManipulationTool);
}

bool IsTextTool(const ITool* tool)
{
    return tool &&
           (tool->IsToolOfType(ITool::kTextSelectionTool) || tool->IsToolOfType(ITool::kTextCreationTool));
}

bool IsFrameGridTool(const ITool* tool)
{
    return tool && tool->IsToolOfType(ITool::kFrameGridTool);
}

/// A mode is on while the tool, or else the chosen pointer tool, is of its kind. Answers whether it changed.
bool UpdateMode(const IWorkspaceObject* workspace, LXIID modeIID, const ITool* tool,
                bool (*isOfKind)(const ITool*))
{
    const InterfacePtr<IToolModeData> mode{workspace, modeIID};
    if (!mode)
        return false;

    const bool16 wanted = isOfKind(tool) || isOfKind(QueryPointerTool());
    if (mode->Get() == wanted)
        return false;
    mode->Set(wanted);
    return true;
}

} // namespace

CToolChangeSuite::CToolChangeSuite() : fUseFrameGrid(IsFrameGridEdition()) {}

void CToolChangeSuite::HandlePointerTools(ITool* tool, IControlView* view) const
{
    const bool isEditingPaths = LayoutUtils()->IsPathEditMode();
    const auto selectionTool = UtilsBoss::QueryUtils<IToolUtils>()->QueryToolByClass(kSelectionToolBoss);

    if (!isEditingPaths && IsPathTool(tool) && !IsPathTool(selectionTool))
        HandlePathManipulation(tool, view);
    else if (isEditingPaths && GetClass(tool) == kSelectionToolBoss)
        HandlePointerTool(tool, view);

    HandleTextTool(tool, view);
    if (fUseFrameGrid)
        HandleFrameGridTool(tool, view);
}

void CToolChangeSuite::HandlePathManipulation(ITool*, IControlView* view) const
{
    if (view)
        SwitchPointSelection(view, /*toPoints=*/true);
}

void CToolChangeSuite::HandlePointerTool(ITool*, IControlView* view) const
{
    if (view)
        SwitchPointSelection(view, /*toPoints=*/false);
}

void CToolChangeSuite::HandleTextTool(ITool* tool, IControlView* view) const
{
    const auto workspace = QueryWorkspace(view);
    if (UpdateMode(workspace, kTextToolModeIID, tool, IsTextTool))
        Broadcast(workspace, kToolModeChangedMsg, IToolChangeSuite::kIID);
}

void CToolChangeSuite::HandleFrameGridTool(ITool* tool, IControlView* view) const
{
    const auto workspace = QueryWorkspace(view);
    if (!UpdateMode(workspace, kFrameGridToolModeIID, tool, IsFrameGridTool))
        return;

    ApplyFrameType(QuerySelection(view));
    Broadcast(workspace, kToolModeChangedMsg, IToolChangeSuite::kIID);
}
