#pragma once

#include "core/plugin/Export.h"
#include "platform/host/tracking/Tools.h"

class ISelectionManager;

/// Keeps the selection and the workspace in step with the chosen tool. Put CLXUnknown<CToolChangeSuite> on the
/// selection's boss, and call HandlePointerTools from its ToolChanged. The view may be null throughout.
class GIZMOTRAY_EXPORT CToolChangeSuite : public IToolChangeSuite {
public:
    CToolChangeSuite();
    virtual ~CToolChangeSuite() = default;

    /// Calls those of the handlers below that the tool needs.
    virtual void HandlePointerTools(ITool* tool, IControlView* view) const;

protected:
    /// Goes over to selecting the points of paths, and makes the direct-selection tool the active one.
    virtual void HandlePathManipulation(ITool* tool, IControlView* view) const;
    /// Goes back to selecting whole items.
    virtual void HandlePointerTool(ITool* tool, IControlView* view) const;
    /// Each sets a mode of the workspace, whose subject announces a change.
    virtual void HandleTextTool(ITool* tool, IControlView* view) const;
    virtual void HandleFrameGridTool(ITool* tool, IControlView* view) const;
    /// Called when the frame-grid mode has changed, before that is announced. The selection may be null.
    virtual void ApplyFrameType(ISelectionManager* /*selection*/) const {}

private:
    /// Only one edition of the application has frame grids.
    bool16 fUseFrameGrid;
};
