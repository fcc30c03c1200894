/*
 * Draws a grid of frames with one drag of the rectangle frame tool, then moves the last frame and
 * reshapes the first. The arrow keys are pressed while the button is still down, because they
 * divide the drag in progress. The later drags rely on where the grid's frames ended up.
 */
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
    const auto at = [&](LXReal x, LXReal y) { return Place{layout.view, {x, y}}; };
    user.Press(at(50, 50));
    user.MoveTo(at(250, 150));
    // Two columns and one row are added. With gutters of 10, the 200 by 100 area gives frames of
    // 60 by 45.
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualUpArrowKey);
    user.Release();
    Require(layout.layer->GetChildCount() == 6, "the drag makes a grid of two rows of three frames");
    Require(The<CommandProcessor>().UndoStepNames().size() == 1, "as one step to undo");

    // The last frame is dragged by its centre, and the first reshaped by its top left corner.
    const Node* last = layout.layer->Children().back();
    // The last frame spans 190 to 250 and 105 to 150, so (220, 128) is close to its centre. The
    // drag adds 40 both ways.
    layout.Select({last});
    user.Drag(at(220, 128), at(260, 168));
    Require(BoundsOf(last) == LXRect(230, 145, 290, 190), "the frame moves with the drag");

    const Node* first = layout.layer->Children().front();
    layout.SelectPoints(first, {Anchor(0)});
    user.Drag(at(50, 50), at(30, 25));
    Require(Peek<IPathGeometry>(first)->GetPoint(0, 0).anchor == LXPoint(30, 25),
            "the corner follows the drag");
    Require(The<CommandProcessor>().UndoStepNames().size() == 3, "each drag is a step to undo");
    user.Idle();
}
