/*
 * Checks scrolling and zooming of a panorama and its link to two scroll bars. The panorama moves
 * the content and announces it on the view; the synchroniser turns that into bar values, and turns
 * bar moves back into scrolling without an echo. The fixture builds the view with its bars and a
 * listener for the panorama's messages, which tests empty with Take to separate steps. Pixel
 * comparisons check that drawing only the uncovered part gives the same picture as drawing
 * everything.
 */
#include "platform/host/ControlData.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/windows/Presentations.h"
#include "sample/windows/ScrolledView.h"
#include "standin/host/Documents.h"
#include "standin/host/Screens.h"
#include "standin/host/Subject.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"
#include "windows/panorama/PanoramaUtils.h"
#include "windows/panorama/ScrollBarPanoramaSync.h"

namespace {

/// A 500 by 300 view, at (20, 10) in its window, over (0, 0, 2000, 1200).
class ScrolledChart : public HostTest {
protected:
    // The stored offset is negative, so it is negated to give the content point at the view's top
    // left corner.
    LXPoint TopLeft() const { return -panorama->GetScrollOffset_neg(); }

    /// Whether the window shows what drawing all of it afresh would.
    bool LooksRight()
    {
        // Pending drawing must be finished before the pixels are copied; otherwise a correct
        // partial redraw would count as wrong.
        user.Idle();
        const Pixels shown = SurfaceOf(view).GetPixels();
        panel->Invalidate();
        user.Idle();
        return shown == SurfaceOf(view).GetPixels();
    }

    IControlView* panel = ShowInWindow(ScrolledView({20, 10, 520, 310}));
    IControlView* view = FindDescendant(panel, kScrolledViewID);
    IControlView* barX = FindDescendant(panel, kScrolledViewBarXID);
    IControlView* barY = FindDescendant(panel, kScrolledViewBarYID);
    ICounterControlData* counterX = Peek<ICounterControlData>(barX);
    ICounterControlData* counterY = Peek<ICounterControlData>(barY);
    FixedPanorama* panorama = As<FixedPanorama>(view);
    IScrollBarPanoramaSync* sync = Peek<IScrollBarPanoramaSync>(panel);
    // Declared last: it needs the view, and it hears nothing from the setup above.
    Listener heard{view, IPanorama::kIID};
};

using Panorama = ScrolledChart;
using ScrollBars = ScrolledChart;

TEST_F(Panorama, ASmallScrollMovesThePixelsAndDrawsOnlyTheStrip)
{
    constexpr RGB kMark = 0xFF00FF;
    // Marks view point (250, 50), offset by the view's place in the window. Drawing would never
    // restore the mark, so finding it at x = 240 proves that the pixels were moved and not
    // redrawn.
    SurfaceOf(view).GetPixels().Row(10 + 50)[20 + 250] = 0xFF000000 | kMark;

    const ScopedRegion uncovered = MakeRegion();
    EXPECT_EQ(panorama->ScrollBy({10, 0}, /*update=*/true, uncovered.get()), LXPoint(10, 0));
    user.Idle();

    EXPECT_EQ(LXRect{GetRegionBounds(uncovered.get())}, LXRect(510, 10, 520, 310));
    EXPECT_EQ(PixelAt(view, {240, 50}), kMark);
    EXPECT_NE(PixelAt(view, {495, 5}), PixelAt(view, {485, 5})) << "the strip shows the next square";
    EXPECT_THAT(heard.Take(), ElementsAre(kAboutToScrollByMsg, kScrolledByMsg));
}

TEST_F(Panorama, ScrollsRightAtEveryResolution)
{
    for (const LXReal factor : {1.0, 2.0}) {
        SurfaceOf(view).SetResolutionScale(factor);
        user.Idle();
        // The last step is wider than the view's 500, so no old pixels can be reused.
        for (const LXPoint delta : {LXPoint{30, 70}, {-12, 0}, {700, 0}}) {
            panorama->ScrollBy(delta);
            EXPECT_TRUE(LooksRight()) << factor << ' ' << delta.x;
        }
    }
}

TEST_F(Panorama, ScrollsByWholePixels)
{
    // Less than half a pixel moves nothing and sends no message, while -0.5 is rounded away from
    // zero to -1.
    EXPECT_EQ(panorama->ScrollBy({0.4, 0}), kZeroPoint);
    EXPECT_THAT(heard.Take(), IsEmpty());
    panorama->ScrollBy({-0.5, 0});
    EXPECT_EQ(TopLeft(), LXPoint(-1, 0));

    heard.Take();
    panorama->ScrollBy({40000, 0});
    // A move this long sends no message beforehand, unlike the short scroll in the first test.
    EXPECT_THAT(heard.Take(), ElementsAre(kScrolledByMsg));
    EXPECT_TRUE(LooksRight());

    panorama->ScrollTo_neg(kZeroPoint);
    view->SetWidgetID(kLayoutViewWidgetID);
    SurfaceOf(view).SetResolutionScale(1.5);
    panorama->ScrollBy({3, -3});
    // Both odd steps go up to the next even one: 3 becomes 4 and -3 becomes -2. This depends on
    // the widget ID set above.
    EXPECT_EQ(TopLeft(), LXPoint(4, -2)) << "the layout view takes even steps at this resolution";
}

TEST_F(Panorama, AJumpRedrawsTheWholeView)
{
    const ScopedRegion region = MakeRegion({0, 0, 5, 5});
    EXPECT_EQ(panorama->ScrollTo_neg({-150.9, -50}, /*update=*/true, region.get()), LXPoint(-150, -50));
    // The view is added to the region instead of replacing it: the old square joined with (20, 10,
    // 520, 310) has these bounds.
    EXPECT_EQ(LXRect{GetRegionBounds(region.get())}, LXRect(0, 0, 520, 310));
    EXPECT_TRUE(LooksRight());

    // Already there, so only the first jump is heard.
    panorama->ScrollTo_neg({-150, -50});
    EXPECT_THAT(heard.Take(), ElementsAre(kScrolledToMsg));
}

TEST_F(Panorama, ZoomKeepsTheTopLeftCorner)
{
    panorama->ScrollTo_neg({-100, -50});
    heard.Take();
    panorama->ScalePanorama(2, 2);
    EXPECT_EQ(panorama->GetViewScrollOffset(), LXPoint(-200, -100));
    EXPECT_EQ(panorama->GetPreviousScaleFactor(), 1);
    // The corner shows (100, 50), so the point lands at (110 - 100) * 2 + 20 = 40 and (60 - 50) *
    // 2 + 10 = 30.
    EXPECT_EQ(view->ContentToWindowTransform(LXPoint{110, 60}), LXPoint(40, 30));
    EXPECT_EQ(GetToolkitSubView(view)->UI_GetMatrix().tx, -200);
    EXPECT_TRUE(LooksRight());

    // The current scale, zero, infinity and NaN are ignored without a message.
    for (const LXReal scale : {2.0, 0.0, HUGE_VAL, std::nan("")})
        panorama->ScalePanorama(scale, 2);
    // This only announces; the scale is still 2 afterwards.
    panorama->ScalePanoramaBy(3, 3);
    EXPECT_THAT(heard.Take(), ElementsAre(kScaledToMsg, kScaleByMsg));
    EXPECT_EQ(panorama->GetXScaleFactor(), 2);

    EXPECT_EQ(panorama->GetYScaleFactor(IPanorama::kScreenScale), 1.5);
    // Without a resolution there is nothing to convert by, and the plain scale is returned.
    The<Screens>().pixelsPerInch = 0;
    EXPECT_EQ(panorama->GetYScaleFactor(IPanorama::kScreenScale), 2);
}

TEST_F(Panorama, FullViewFitsAndCentresTheBounds)
{
    // The smaller ratio wins and is rounded to hundredths: 500 / 1096 becomes 0.46. The result
    // stays between 0.05 and 40, a side of no length is left out, and the zero rectangle leaves
    // the scale at 1.
    const struct {
        LXRect bounds;
        LXReal scale;
    } cases[] = {
        {kZeroRect, 1},          {{0, 0, 1000, 1000}, 0.3}, {{0, 0, 1096, 100}, 0.46}, {{0, 0, 4, 2}, 40},
        {{0, 0, 6e4, 10}, 0.05}, {{0, 8, 1000, 8}, 0.5},    {{5, 5, 5, 5}, 40},
    };
    for (const auto& [bounds, scale] : cases) {
        panorama->bounds = bounds;
        panorama->FullView();
        EXPECT_DOUBLE_EQ(panorama->GetXScaleFactor(), scale);
        if (bounds != kZeroRect) {
            // The tolerance is one view pixel in content units, because scrolling goes by whole
            // pixels.
            EXPECT_NEAR(panorama->GetPreviousViewCenter().x, bounds.Center().x, 1 / scale);
        }
    }
}

TEST_F(Panorama, BringsAPointToAnEdge)
{
    panorama->ScalePanorama(2, 2);
    panorama->ScrollViewEdgeTo({EdgeSpec::kRight, EdgeSpec::kBottom}, {600, 400});
    // At scale 2 the view spans 250 by 150, so the corner is at 600 - 250 and 400 - 150.
    EXPECT_EQ(TopLeft(), LXPoint(350, 250));
    // kTop says nothing about the horizontal direction, so x stays 350.
    panorama->ScrollViewEdgeTo({EdgeSpec::kTop, EdgeSpec::kTop}, {600, 400});
    EXPECT_EQ(TopLeft(), LXPoint(350, 400));
}

TEST_F(Panorama, AFollowerLearnsTheScaleAndPositionOfItsPrimary)
{
    const auto follower = Make<FixedPanorama>();
    Put<ScrollBarPanoramaSyncObserver>(follower);
    const int32 attachments = CountAttachments(view);

    follower->SetPrimaryPanorama(panorama);
    // Setting the same primary again must neither attach twice nor announce again.
    follower->SetPrimaryPanorama(panorama);
    EXPECT_THAT(heard.Take(), ElementsAre(kScaledToMsg, kScrolledToMsg));
    EXPECT_EQ(CountAttachments(view), attachments + 1);

    follower->SetPrimaryPanorama(nullptr);
    EXPECT_EQ(CountAttachments(view), attachments);
}

TEST_F(ScrollBars, ScrollTheViewWithoutEcho)
{
    Listener moves{barY, ICounterControlData::kIID};
    user.Click({barY, {7, 295}});
    EXPECT_EQ(TopLeft(), LXPoint(0, 25));
    user.Click({barY, {7, 270}});
    // A click on the track moves by one view height, 300.
    EXPECT_EQ(TopLeft(), LXPoint(0, 325));
    EXPECT_EQ(moves.Take().size(), 2u);

    user.Drag({barX, ThumbOf(barX).Center()}, {barX, {900, 7}});
    // The drag ends beyond the bar, and scrolling stops at 2000 - 500 = 1500.
    EXPECT_EQ(TopLeft(), LXPoint(1500, 325));
    EXPECT_TRUE(LooksRight());
}

TEST_F(ScrollBars, FollowScrollingAndZoomingWithoutEcho)
{
    Listener moves{barX, ICounterControlData::kIID};
    // The bar's full range is 32767, and the page is the visible share: 500 / 2000 of it, cut to
    // 8191. That leaves 24576 as the highest value, so half way, 750 of 1500, gives 12288.
    EXPECT_EQ(counterX->GetPageSize(), 8191);
    panorama->ScrollBy({750, 900});
    EXPECT_EQ(counterX->GetValue(), 24576 / 2);
    EXPECT_EQ(counterY->GetValue(), 24576);
    EXPECT_EQ(TopLeft(), LXPoint(750, 900));

    panorama->ScalePanorama(2, 2);
    EXPECT_EQ(counterX->GetPageSize(), 4095);
    panorama->ScrollBy({0, -1});
    EXPECT_NEAR(counterX->GetValue(), 750 / 1750.0 * (32767 - 4095), 1);
    // The bars were set without a message; one would scroll the view again.
    EXPECT_THAT(moves.Take(), IsEmpty());
}

TEST_F(ScrollBars, ContentThatFitsIsCentredOrClamped)
{
    panorama->bounds.right = 300;
    // The bounds were changed directly, which tells nobody; this message makes the synchroniser
    // look again. Content 300 wide in a view of 500 is centred at (300 - 500) / 2 = -100.
    panorama->ScalePanoramaBy(1, 1);
    EXPECT_EQ(TopLeft(), LXPoint(-100, 0));
    EXPECT_FALSE(barX->IsEnabled());
    EXPECT_TRUE(barY->IsEnabled());
    counterX->SetValue(500);
    EXPECT_EQ(TopLeft(), LXPoint(-100, 0)) << "a bar without range moves nothing";

    // Unlinks the bars, so the next two lines can leave the bar and the view out of step.
    sync->Init(nullptr, nullptr, nullptr, /*clampToBounds=*/false);
    counterY->SetValue(500);
    panorama->ScrollBy({0, 5000});
    sync->Init(barX, barY, panorama, /*clampToBounds=*/true);
    // Clamping brings y back to 1200 - 300 = 900 and puts the narrow content at 0 instead of
    // centring it.
    EXPECT_EQ(TopLeft(), LXPoint(0, 900));
}

TEST_F(ScrollBars, CentreOnTheSamePixelAsThePanoramaDoes)
{
    panorama->ScalePanorama(0.22, 0.22);
    // The content is 2000 * 0.22 = 440 wide, leaving (500 - 440) / 2 = 30 on each side. Both ways
    // of centring must agree, or the view would jump by a pixel.
    EXPECT_EQ(panorama->GetViewScrollOffset().x, 30);
    panorama->ScrollViewCenterTo(panorama->bounds.Center());
    EXPECT_EQ(panorama->GetViewScrollOffset().x, 30);
}

TEST_F(ScrollBars, OfADisabledDocumentViewKeepTheirState)
{
    view->Disable();
    panorama->ScalePanorama(0.1, 0.1);
    EXPECT_FALSE(barX->GetEnableState()) << "it is in no presentation";

    OpenApplicationFrame();
    const auto content = Build(ScrolledView({0, 0, 500, 300}));
    Peek<IPanelControlData>(Present(NewDocument()))->AddWidget(content);
    IControlView* documentView = FindDescendant(content, kScrolledViewID);
    documentView->Disable();
    Peek<IPanorama>(documentView)->ScalePanorama(0.1, 0.1);
    // At this scale the content fits and the bar would be disabled, but a disabled view in a
    // document's presentation leaves its bars as they were until it is enabled and they are
    // updated.
    EXPECT_TRUE(FindDescendant(content, kScrolledViewBarXID)->GetEnableState());

    documentView->Enable();
    Peek<IScrollBarPanoramaSync>(content)->UpdateScrollBars();
    EXPECT_FALSE(FindDescendant(content, kScrolledViewBarXID)->GetEnableState());
}

TEST_F(ScrollBars, AMoveIsAtLeastOneUnitAndALongOneGoesInChunks)
{
    // One unit is 1500 / 24576 of a pixel, yet the view moves by a whole one.
    sync->UpdatePanorama(/*vertical=*/false, 1);
    sync->UpdatePanorama(/*vertical=*/true, -1);
    EXPECT_EQ(TopLeft(), LXPoint(1, -1));

    // Leaves 2 * 32767 + 40 to scroll, which takes three steps: 32767, 32767 and 40.
    panorama->bounds.right = 2 * 32767 + 40 + 500;
    panorama->ScrollTo_neg(kZeroPoint);
    user.Idle();
    heard.Take();
    counterX->SetValue(32767 - counterX->GetPageSize());
    EXPECT_EQ(TopLeft(), LXPoint(2 * 32767 + 40, 0));
    EXPECT_EQ(std::ranges::count(heard.Take(), kScrolledByMsg), 3);
    EXPECT_TRUE(LooksRight());
}

TEST_F(ScrollBars, ASecondInitLeavesWhatItReplaces)
{
    const IControlView* other = ShowInWindow(ScrolledView({0, 0, 100, 100}));
    IControlView* otherBarX = FindDescendant(other, kScrolledViewBarXID);
    sync->Init(otherBarX, barY, Peek<IPanorama>(FindDescendant(other, kScrolledViewID)),
               /*clampToBounds=*/true);

    EXPECT_EQ(CountAttachments(barX), 0);
    // The vertical bar is used again and must have one observer, not two.
    EXPECT_EQ(CountAttachments(barY), 1);
    EXPECT_EQ(CountAttachments(view), 1) << "only the test listens";
}

} // namespace
