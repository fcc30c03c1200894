#include "sample/editing/RectangleTracker.h"
#include "sample/layout/Layout.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/Commands.h"
#include "standin/host/tracking/Tracking.h"

using namespace standin;

void sample::PlayDraw(Stage& stage)
{
    const LayoutWindow layout{{320, 220}, {15, 15, 305, 205}, "Frames drawn as a grid"};
    Put<GridPrefs>(layout.document)->gutter = 10;
    The<ToolBox>().Choose(CreateObject<ITool>(kRectangleFrameToolBoss));

    User& user = stage.user;
    user.Press({layout.view, {50, 50}});
    user.MoveTo({layout.view, {250, 150}});
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualUpArrowKey);
    user.Release();
    Require(layout.layer->GetChildCount() == 6, "the drag makes a grid of two rows of three frames");
    Require(The<CommandProcessor>().UndoStepNames().size() == 1, "as one step to undo");
    stage.user.Idle();
}
