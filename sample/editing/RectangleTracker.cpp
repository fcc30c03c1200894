/*
 * Defines the rectangle frame tool and the boss of its tracker, then ties them together in the
 * tracking registry. The registration names both bosses, so it comes after their definitions.
 */
#include "sample/editing/RectangleTracker.h"

#include "sample/layout/Layout.h"
#include "sprites/feedback/NoHandleSprite.h"
#include "standin/host/Holder.h"
#include "standin/host/layout/Nodes.h"
#include "standin/host/tracking/Tracking.h"
#include "tools/toolbox/CTool.h"

using namespace standin;

namespace sample {

namespace {

struct RectangleFrameTool : CTool {
    explicit RectangleFrameTool(ILXUnknown* boss)
        : CTool(boss, /*toolKinds=*/0, /*isCreationTool=*/true, /*isSelectionTool=*/false)
    {
        // The tool takes the selection tool's type, although it is constructed as a creation tool.
        SetToolType(kSelectionToolBoss);
    }
};

} // namespace

void DefineRectangleTracker()
{
    DefineBoss(kRectangleFrameToolBoss).With<RectangleFrameTool>();
    DefineBoss(kRectangleTrackerBoss)
        .Like(kTrackerBoss)
        .With<RectangleFrameTracker>()
        .With<NoHandleSprite>()
        .With<PathGeometry>()
        .With<Holder<IDragStartedFlag>>();
    The<Tracking>().Register(kLayoutViewBoss, kRectangleFrameToolBoss, kRectangleTrackerBoss);
}

} // namespace sample
