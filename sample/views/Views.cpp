/*
 * Registers a set of view classes, draws four icons in code and describes a toolbox button.
 * AddIcons stores its pictures as resources of the plug-in, and ToolButton refers to them by ID,
 * so both the classes and the pictures have to be there before a button is built and drawn.
 */
#include "sample/views/Views.h"

#include "core/views/ClickableStaticTextView.h"
#include "core/views/GridPanel.h"
#include "core/views/PanelWithBorderView.h"
#include "core/views/StaticTextLineBreaker.h"
#include "core/views/ToolBoxIconButtonView.h"
#include "standin/graphics/Images.h"
#include "standin/graphics/Port.h"
#include "standin/host/Bosses.h"
#include "standin/toolkit/ControlViews.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kToolPlaceBoss = ClassID::Named("ToolPlaceBoss");

// The corners stay in the same 16 by 16 space whatever the scale, so one list serves both
// resolutions. Filling closes the shape, so the last corner need not repeat the first.
Pixels Polygon(const std::vector<LXPoint>& corners, LXReal scale)
{
    const auto boss = NewBoss(kPortBoss);
    Port* port = As<Port>(boss);
    port->SetResolutionScale(scale);
    port->SetSize(16, 16);
    for (const LXPoint& corner : corners)
        port->LineTo(corner);
    port->Fill();
    return port->GetPixels();
}

void AddIcon(Icon icon, const std::vector<LXPoint>& corners)
{
    // The double-scale picture has the plain ID plus 6000: kArrowIcon, 9100, has its larger twin
    // at 15100.
    constexpr RsrcID kDoubleResolution = 6000;
    AddPNG(kSamplePlugIn, icon, Polygon(corners, 1));
    AddPNG(kSamplePlugIn, icon + kDoubleResolution, Polygon(corners, 2));
}

} // namespace

void DefineViews()
{
    DefineBoss(kLinkBoss).Like(kStaticTextBoss).With<ClickableStaticTextView>();
    DefineBoss(kMultiLineTextBoss)
        .Like(kStaticTextBoss)
        .With<StaticMultiLineTextView>()
        .With<StaticTextLineBreaker>();
    DefineBoss(kPaletteRootBoss).Like(kPanelBoss).With<PalettePanelView>();
    DefineBoss(kBorderPanelBoss).Like(kPanelBoss).With<PanelWithBorderView>();
    DefineBoss(kGridPanelBoss)
        .Like(kPanelBoss)
        .With<GridPanel>()
        .With<GridCellAttributes>(IGridCellAttributes::kIID, LXPoint{20, 10}, 2);
    DefineBoss(kToolPlaceBoss).Like(kPanelBoss).With<LinkedObject>();
    DefineBoss(kToolButtonBoss).Like(kCheckBoxBoss).With<ToolBoxIconButtonView>();
}

void AddIcons()
{
    AddIcon(kArrowIcon, {{3, 1}, {13, 10}, {9, 10}, {11, 14}, {9, 15}, {7, 11}, {3, 14}});
    // One path draws both edges of the frame. The outer one runs clockwise and the inner one the
    // other way, which leaves the middle empty; the step from {1, 2} to {3, 4} is retraced on
    // closing and adds no area.
    AddIcon(kFrameIcon,
            {{1, 2}, {15, 2}, {15, 14}, {1, 14}, {1, 2}, {3, 4}, {3, 12}, {13, 12}, {13, 4}, {3, 4}});
    AddIcon(kLineIcon, {{1, 13}, {13, 1}, {15, 3}, {3, 15}});
    AddIcon(kDiamondIcon, {{8, 1}, {15, 8}, {8, 15}, {1, 8}});
}

Widget ToolButton(const LXPoint& corner, Icon icon, bool hidesMoreTools)
{
    constexpr LXPoint kSize{28, 28};
    // Captures by copy, because it runs after ToolButton has returned. Only a place that hides
    // more tools gets a link.
    const auto linkMoreTools = [=](IControlView* place) {
        if (hidesMoreTools)
            As<LinkedObject>(place)->Link(NewBoss(kPanelBoss));
    };
    return {
        .boss = kToolPlaceBoss,
        .frame = {corner, corner + kSize},
        .setUp = linkMoreTools,
        .children = {{.boss = kToolButtonBoss,
                      .frame = {kZeroPoint, kSize},
                      .rsrcID = icon,
                      .rsrcPlugIn = kSamplePlugIn}},
    };
}

} // namespace sample
