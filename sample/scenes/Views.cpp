/*
 * Shows several kinds of view in one window: static texts, tool buttons, a strip of icons and a
 * grid of panels. The strip is drawn by a view class of this scene, which is bound to a boss
 * before the window is built. The scene then resizes the grid, clicks a tool and checks that the
 * long text was broken into lines.
 */
#include "sample/views/Views.h"

#include "core/drawing/ColorizedIcon.h"
#include "core/views/DoubleBufferedControlView.h"
#include "platform/host/LineBreaking.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/Bosses.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kIconStripBoss = ClassID::Named("IconStripBoss");
constexpr WidgetID kParagraphID{1};
constexpr WidgetID kGridID{2};
constexpr WidgetID kToolboxID{3};

/// One picture in a row of colours.
class IconStripView : public DoubleBufferedControlView {
public:
    using DoubleBufferedControlView::DoubleBufferedControlView;

    // Draws the same icon once for each colour, from left to right. The white fill comes first,
    // because the icons cover just a part of the frame.
    void DrawContent(IGraphicsPort* port) override
    {
        const R8Vector<LXReal> colors[] = {
            {0.85, 0.1, 0.1}, {0.95, 0.6, 0}, {0.1, 0.6, 0.2}, {0.1, 0.4, 0.9}, {0.55, 0.2, 0.75}};
        port->SetRGBColor(kWhiteColor);
        port->FillRect(GetLocalFrame());

        LXPoint position{10, 7};
        for (const auto& color : colors) {
            Require(fIcon.Draw(port, position, color) == kSuccess, "the icon is drawn");
            // The icons start at x = 10, 38, 66, 94 and 122 in a strip that is 146 wide. A sixth
            // would start at 150, outside it.
            position.x += 28;
        }
    }

    // The icon and the colours are fixed, so the content gives no reason to draw the buffer again.
    bool16 IsContentDirty() override { return false; }

private:
    ColorizedIcon fIcon{{kDiamondIcon, kSamplePlugIn}};
};

// The paragraph alone has an ID, since PlayViews looks it up to count its lines.
Widget Texts()
{
    return {.boss = kBorderPanelBoss,
            .frame = {12, 12, 222, 162},
            .children = {{kStaticTextBoss, kUnnamedWidgetID, {10, 8, 200, 28}, "A static text"},
                         {kLinkBoss, kUnnamedWidgetID, {10, 30, 200, 50}, "A text that is a link"},
                         {kMultiLineTextBoss,
                          kParagraphID,
                          {10, 58, 200, 146},
                          "A longer text is broken into lines that fit the width of its widget.\r\n"
                          "A hard break starts a line of its own."}}};
}

// The buttons are 35 apart, at 6, 41, 76 and 111. Their order matters: PlayViews picks the frame
// tool by its index, 1.
Widget Toolbox()
{
    return {.boss = kBorderPanelBoss,
            .id = kToolboxID,
            .frame = {236, 12, 382, 48},
            .children = {ToolButton({6, 4}, kArrowIcon, /*hidesMoreTools=*/false),
                         ToolButton({41, 4}, kFrameIcon, /*hidesMoreTools=*/true),
                         ToolButton({76, 4}, kLineIcon, /*hidesMoreTools=*/true),
                         ToolButton({111, 4}, kDiamondIcon, /*hidesMoreTools=*/false)}};
}

} // namespace

void PlayViews(Stage& stage)
{
    AddIcons();
    // Has to come before ShowInWindow, which makes a widget of this boss.
    DefineBoss(kIconStripBoss).Like(kWidgetBoss).With<IconStripView>();
    const IControlView* panel =
        ShowInWindow({.boss = kPaletteRootBoss,
                      .frame = {0, 0, 394, 174},
                      .children = {Texts(),
                                   Toolbox(),
                                   {.boss = kIconStripBoss, .frame = {236, 60, 382, 88}},
                                   {.boss = kGridPanelBoss,
                                    .id = kGridID,
                                    .frame = {236, 100, 258, 112},
                                    .children = std::vector<Widget>(32, {kPanelBoss})}}},
                     "Views");

    IControlView* grid = FindDescendant(panel, kGridID);
    // The grid starts as 22 by 12. The wanted width of 146 becomes 154, which is 7 times 22, and
    // the height of 62 becomes 60, which is 5 times 12. Seven columns need five rows for the 32
    // panels, as four would hold 28.
    grid->Resize(grid->ConstrainDimensions({146, 62}));
    Require(grid->GetFrame().Dimensions() == LXPoint{154, 60}, "the grid snaps to whole cells");

    // ToolButton wraps the part that is clicked and selected, so the lookup goes one level below
    // the toolbox's child.
    const auto frameTool = ChildrenOf(ChildrenOf(FindDescendant(panel, kToolboxID))[1]).front();
    stage.user.Click(frameTool);
    Require(Peek<ITriStateControlData>(frameTool)->IsSelected(), "a click chooses the tool");
    // The hard break alone gives two lines. More than two means that the width has broken the text
    // as well.
    Require(Peek<IStaticTextLineBreaker>(FindDescendant(panel, kParagraphID))->GetNumLines() > 2,
            "the paragraph is broken into lines");
}

} // namespace sample
