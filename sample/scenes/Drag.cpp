/*
 * Stages two drags and leaves the feedback of each on the screen. The first shows a smart guide
 * that lines a moved frame up with a column, the second a grid drawn as wide as a neighbouring
 * frame. The guide and size findings are written straight into the data the feedback draws from.
 */
#include "sample/layout/DragFeedback.h"
#include "sample/scenes/Scenes.h"
#include "sprites/feedback/NoHandleSprite.h"
#include "standin/toolkit/Window.h"

using namespace standin;

namespace sample {

namespace {

constexpr RealRVXColor kGuideGreen{0, 0.6, 0.2};

/// Ends the drag, but leaves its last frame on the screen.
void FreezeFrame(auto& drag, const LayoutWindow& layout)
{
    drag.End();
    // Validating the view cancels its pending redraw, which would otherwise wipe out the frame
    // just drawn.
    Peek<IViewInvalidation>(layout.view)->Validate();
}

void MoveIntoColumn(Stage& stage)
{
    const LayoutWindow layout{{420, 320}, {15, 15, 405, 305}, "Smart guides"};
    Node* top = AddFrame(layout.layer, {60, 40, 160, 90});
    Node* middle = AddFrame(layout.layer, {60, 130, 190, 180});
    Node* moved = AddFrame(AddLayer(layout.spread, {1, 0, 0}), {270, 220, 350, 270});
    ColorSmartGuides(layout, kGuideGreen);
    stage.user.Idle();

    DragFeedback drag{layout, {moved}};
    drag.ShowMoved({-100, -30});
    auto* findings = As<SmartGuideData>(layout.spread);
    // The guide runs from 40, the top of the first frame, to 180, the bottom of the second, along
    // their common left edge at 60.
    findings->vertical = {{{60, 40}, {60, 180}}, ISmartGuideData::kLeftEdgeGuide, GetUID(top)};
    findings->column = {{GetUID(top), GetUID(middle)}};
    // Brings the left edge from 270 to 60, onto the guide. The pixel tested at y 200 lies between
    // the guide's own end at 180 and the frame's top at 220.
    drag.ShowMoved({-210, 0});
    Require(PixelAt(layout.view, {60, 200}) == ToRGB(kGuideGreen), "the guide reaches the dragged frame");
    FreezeFrame(drag, layout);
}

void DrawGridAsWideAsNeighbor(Stage& stage)
{
    const LayoutWindow layout{{320, 320}, {15, 15, 305, 305}, "Smart dimensions", {540, 100}};
    Node* neighbor = AddFrame(layout.layer, {40, 40, 240, 100});
    // The neighbour is 200 wide, from 40 to 240, and so is the drawn frame, from 70 to 270.
    As<SmartDimensionData>(layout.view)->width = {200, {GetUID(neighbor)}};
    stage.user.Idle();

    DragFeedback<NoHandleSprite> drag{layout, {}};
    DrawFrameWith(drag.tracker, {70, 150, 270, 270});
    As<DynamicTrackerData>(drag.tracker)->grid = {
        .rows = 2, .columns = 3, .horizontalGutter = 10, .verticalGutter = 10};
    drag.ShowMoved(kZeroPoint);
    FreezeFrame(drag, layout);
}

} // namespace

void PlayDrag(Stage& stage)
{
    MoveIntoColumn(stage);
    DrawGridAsWideAsNeighbor(stage);
}

} // namespace sample
