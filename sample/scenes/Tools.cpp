/*
 * Plays the toolbox and an info panel beside a layout: a slider is dragged, then the pointer rests
 * on a frame, which shows its place in the panel and highlights the frame.
 */
#include "sample/tools/Tools.h"

#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Slider.h"
#include "sample/layout/Layout.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/layout/Picking.h"

using namespace standin;

void sample::PlayTools(Stage& stage)
{
    const LayoutWindow layout{{400, 260}, /*page=*/{40, 30, 360, 400}};
    const Node* selected = AddFrame(layout.layer, {70, 60, 180, 140});
    const Node* other = AddFrame(layout.layer, {210, 110, 330, 220});
    layout.Select({selected});
    OpenToolBox();

    const IControlView* info = ShowInWindow(InfoPanel(), "Info", {520, 100});
    const IControlView* slider = FindDescendant(info, kOpacitySliderID);
    stage.user.Drag({slider, {34, 4}}, {slider, {79, 4}});
    Require(RealsEqual(Peek<ISliderControlData>(slider)->GetValue(), 75), "the slider follows the drag");

    stage.user.MoveTo({layout.view, {260, 150}});
    stage.user.Idle();
    // The page starts at x = 40 in the view, so 260 there is 260 - 40 = 220 on the page.
    Require(TextOf(FindDescendant(info, kXFieldID)) == "220", "the X field shows the place on the page");
    // The pointer is inside the second frame (210 to 330, 110 to 220) and outside the selected
    // one.
    Require(The<Rollovers>().highlighted == std::vector{GetUIDRef(other)},
            "the frame under the pointer is highlighted");
}
