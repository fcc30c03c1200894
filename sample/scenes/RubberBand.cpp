/*
 * Plays a tool that draws a rectangle with a rubber band. One drag is completed, one is cancelled
 * with Escape and one is completed again, and the number of the layer's children is checked after
 * each.
 */
#include "sample/editing/RubberBandTracker.h"
#include "sample/layout/Layout.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/Commands.h"

using namespace standin;

void sample::PlayRubberBand(Stage& stage)
{
    const LayoutWindow layout{{360, 240}, {15, 15, 345, 225}, "A rubber band"};
    AddFrame(layout.layer, {170, 40, 300, 120});
    The<ToolBox>().Choose(CreateObject<ITool>(kRubberBandToolBoss));

    User& user = stage.user;
    const auto at = [&](LXReal x, LXReal y) { return Place{layout.view, {x, y}}; };
    user.Drag(at(40, 40), at(140, 130));
    Require(layout.layer->GetChildCount() == 2, "the release makes a rectangle");
    user.Idle();

    // The band of the next drag, over the frame and the rectangle.
    user.Press(at(100, 80));
    user.MoveTo(at(200, 150));
    user.MoveTo(at(250, 190));
    stage.TakePicture();
    // Escape comes while the button is down, so the release that follows must not make a
    // rectangle.
    user.Key(kVirtualEscapeKey);
    user.Release();
    Require(layout.layer->GetChildCount() == 2, "Escape makes nothing");

    user.Drag(at(100, 80), at(250, 190));
    Require(layout.layer->GetChildCount() == 3, "another drag makes another rectangle");
    // Neither AddFrame nor the cancelled drag leaves a step.
    Require(The<CommandProcessor>().UndoStepNames().size() == 2, "each rectangle is a step to undo");
    user.Idle();
}
