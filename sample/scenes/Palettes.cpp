#include "platform/toolkit/PanelControlData.h"
#include "sample/scenes/Scenes.h"
#include "sample/windows/ScrolledView.h"
#include "sample/windows/Splitter.h"
#include "standin/host/Host.h"

using namespace standin;

namespace sample {

namespace {

constexpr WidgetID kSplitterID = WidgetID::Named("PalettesSplitter");
constexpr WidgetID kUpperPaneID = WidgetID::Named("PalettesUpperPane");
constexpr WidgetID kLowerPaneID = WidgetID::Named("PalettesLowerPane");

Widget Workbench()
{
    Widget splitter =
        Splitter({523, 0, 763, 315}, {.topSnap = 40, .bottomSnap = 40, .initialProportion = 0.25},
                 {.boss = kPanelBoss, .id = kUpperPaneID}, {.boss = kPanelBoss, .id = kLowerPaneID});
    splitter.id = kSplitterID;
    return {
        .boss = kPanelBoss, .frame = {0, 0, 771, 315}, .children = {ScrolledView({0, 0, 500, 300}), splitter}};
}

void ScrollAndZoom(User& user, const IControlView* workbench)
{
    const InterfacePtr<IPanorama> panorama{FindDescendant(workbench, kScrolledViewID)};
    const IControlView* barX = FindDescendant(workbench, kScrolledViewBarXID);
    const IControlView* barY = FindDescendant(workbench, kScrolledViewBarYID);

    panorama->ScalePanorama(0.8, 0.8);
    user.Click({barX, {400, 7}});
    user.Drag({barY, ThumbOf(barY).Center()}, {barY, {7, 170}});
    const LXPoint topLeft = -panorama->GetScrollOffset_neg();
    Require(topLeft.x > 0 && topLeft.y > 0, "the bars scroll the view");
}

void DragSplitter(User& user, const IControlView* workbench)
{
    const IControlView* splitter = FindDescendant(workbench, kSplitterID);
    user.Drag(ChildrenOf(splitter).back(), {splitter, {120, 143}});
    Require(FindDescendant(splitter, kUpperPaneID)->GetFrame().Height() == 140,
            "the panes follow the splitter");
}

} // namespace

void PlayPalettes(Stage& stage)
{
    const IControlView* workbench = ShowInWindow(Workbench(), "Panorama and palettes");
    ScrollAndZoom(stage.user, workbench);
    DragSplitter(stage.user, workbench);
}

} // namespace sample
