/*
 * Drives CSprite's drag feedback over a layout window and judges it mainly by the pixels left on
 * the screen. A DragFeedback holds the sprite together with its context, tracker and matrix;
 * ShowMoved draws the feedback at a new place, and its result and isSmooth tell which way of
 * drawing was taken. Changes to the layout reach the screen when the user idles, so a test idles
 * before it takes a snapshot that later pixels must equal. Small interfaces put on the document or
 * the view count or log the calls that pixels cannot show.
 */
#include "platform/host/layout/DrawingHooks.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/LiveRedraw.h"
#include "sprites/feedback/CRotateSprite.h"
#include "sprites/feedback/ShapeOffscreen.h"
#include "standin/host/Holder.h"
#include "standin/host/dragdrop/DragController.h"
#include "tests/sprites/feedback/FeedbackTest.h"

namespace {

constexpr int32 kLive = CSprite::kLiveFlag;

// Republishes members of CSprite as public and overrides nothing, so the tests exercise the
// behaviour of CSprite itself.
struct OpenSprite : CSprite {
    using CSprite::CSprite;
    using CSprite::fHiliteColor;
    using CSprite::GetDrawFlags;
    using CSprite::GetShapeDeviceBounds;
    using CSprite::ScrollLowMemory;
    using CSprite::SetHiliteColor;
    using CSprite::ShowLowMemoryFirstTime;
};

struct RefreshCounter : CLXUnknown<IRootRefresh> {
    using CLXUnknown::CLXUnknown;

    void Refresh() override { ++count; }

    int32 count = 0;
};

// Each call adds one character, so comparing a single string checks the number of calls and their
// order at once.
struct BracketLog : CLXUnknown<IViewDrawHelper> {
    using CLXUnknown::CLXUnknown;

    void Attach(IPortExtension*) override { calls += '['; }
    void Begin() override { calls += '('; }
    void Detach(IPortExtension*) override { calls += ']'; }
    void End() override { calls += ')'; }

    std::string calls;
};

class Sprite : public FeedbackTest {
protected:
    // Turns ticks into wait units at 50/3 each, rounds up and adds one, so a wait never falls
    // short: 20 ticks give 335 and 11 give 185.
    void WaitTicks(uint32 ticks) { user.Wait((ticks * 50 + 2) / 3 + 1); }
};

TEST_F(Sprite, FollowsTheDragInOneBlitAFrameAndLeavesNoTrace)
{
    const Pixels before = Screen();
    DragFeedback<OpenSprite> drag{layout, {frame}};
    EXPECT_TRUE(drag.isSmooth);

    EXPECT_TRUE(drag.ShowMoved({50, 0}));
    EXPECT_EQ(ExtentOf(kRed), LXRect(150, 100, 250, 150));
    EXPECT_TRUE(drag.ShowMoved({300, 200}));
    EXPECT_EQ(ExtentOf(kRed), LXRect(400, 300, 500, 350));
    // The probed rectangle leaves out the outline, so the red found in it is the mark at the
    // centre. The outline's middle is (450, 325), and the mark reaches 2 to each side.
    EXPECT_EQ(ExtentOf(kRed, {410, 310, 490, 340}), LXRect(448, 323, 452, 327));
    EXPECT_EQ(At(451, 325), kWhite);
    // The outline before this one had its sides at x = 150 and x = 250. Both places must show
    // again what lay beneath: paper at one, the frame's fill at the other.
    EXPECT_EQ(At(250, 120), kWhite);
    EXPECT_EQ(At(150, 120), ToRGB(kFrameFill));
    EXPECT_EQ(offscreens->blitCount, 2);

    drag.matrix = LXMatrix::Scaling(3, 3);
    // The matrix alone places the outline: 100, 100, 200, 150 times 3 is 300, 300, 600, 450, and
    // the point {1, 1} shifts nothing.
    drag.sprite->Show(&drag.context, {1, 1}, CSprite::kNoFlags, &drag.matrix);
    EXPECT_EQ(ExtentOf(kRed), LXRect(300, 300, 600, 450));

    drag.End();
    user.Idle();
    EXPECT_TRUE(Screen() == before);
    EXPECT_FALSE(drag.sprite->ValidSprite());
    EXPECT_FALSE(drag.ShowMoved({1, 1}));
}

TEST_F(Sprite, ShowsTheRestOfTheSelectionAndGivesTheHandlesBack)
{
    // A blue layer gives this frame blue handles, which ExtentOf can tell from the red feedback.
    Node* other = AddFrame(AddLayer(layout.spread, {0, 0, 1}), {600, 100, 700, 150});
    layout.Select({frame, other});
    user.Idle();
    const Pixels before = Screen();
    const auto otherHandles = ExtentOf(kBlue);
    // Without this check, two empty extents would compare equal below and prove nothing.
    ASSERT_TRUE(otherHandles);
    {
        DragFeedback drag{layout, {frame}};
        drag.ShowMoved({0, 100});
        drag.ShowMoved({0, 200});
        EXPECT_EQ(ExtentOf(kRed), LXRect(100, 300, 200, 350));
        EXPECT_EQ(ExtentOf(kBlue), otherHandles);
    }
    user.Idle();
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Sprite, ALaterDragRedrawsOnlyWhatIsInvalid)
{
    // The temporary dies at the end of the statement, so this drag is over before the idle.
    DragFeedback{layout, {frame}}.ShowMoved({10, 0});
    user.Idle();

    Peek<Looks>(AddFrame(layout.layer, {600, 400, 650, 450}))->fill = {0, 1, 0};
    Peek<Looks>(AddFrame(layout.layer, {700, 50, 750, 100}))->fill = {0, 0, 1};
    // Both frames have changed, but only the first one's rectangle is invalid. No idle follows, so
    // any repainting seen below was done by the drag.
    Peek<IViewInvalidation>(layout.view)->InvalidateContent({600, 400, 650, 450});
    DragFeedback drag{layout, {frame}};
    drag.ShowMoved({10, 0});
    EXPECT_EQ(At(625, 425), kGreen);
    EXPECT_EQ(At(725, 75), kWhite);
}

TEST_F(Sprite, RefreshesWhatLiesBehindAtMostEveryThirtyTicks)
{
    const int32& refreshes = Put<RefreshCounter>(layout.document)->count;
    WaitTicks(100);
    DragFeedback<OpenSprite> drag{layout, {frame}};
    drag.ShowMoved({5, 5});
    EXPECT_FALSE(drag.sprite->NeedsUpdate({9, 9}, CSprite::kNoFlags));

    Peek<Looks>(frame)->fill = {0, 1, 0};
    drag.ShowMoved({300, 200}, kLive);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(At(120, 120), kGreen);
    EXPECT_TRUE(drag.sprite->GetDrawFlags() & kLive);
    // A new pointer position needs an update at once, even though a refresh has just taken place.
    EXPECT_TRUE(drag.sprite->NeedsUpdate({310, 200}, kLive));

    // 20 ticks are too few for a second refresh, so the feedback moves while the count stays at 1.
    // That leaves a refresh owing for this position.
    WaitTicks(20);
    drag.ShowMoved({310, 200}, kLive);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(drag.sprite->NeedsUpdate({310, 200}, kLive));

    // 20 and 11 make 31 ticks since the last refresh, so the owed one falls due although the
    // pointer has rested.
    WaitTicks(11);
    EXPECT_TRUE(drag.sprite->NeedsUpdate({310, 200}, kLive));
    drag.ShowMoved({310, 200}, kLive);
    EXPECT_EQ(refreshes, 2);

    WaitTicks(100);
    // The last refresh came after the last move, so nothing is owed, however long the pointer
    // rests.
    EXPECT_FALSE(drag.sprite->NeedsUpdate({310, 200}, kLive));
    TheDragController()->allowsLiveRedraw = false;
    drag.ShowMoved({310, 200}, kLive);
    EXPECT_EQ(refreshes, 2);
    // The flag forces a refresh even while the drag controller disallows live redraw.
    drag.ShowMoved({310, 200}, kLive | CSprite::kAtOnceFlag);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(Sprite, MakesRoomForTheWrapShapeAndWhileLiveForTheWholeOfACroppedImage)
{
    const LXRect whole{50, 110, 300, 140};
    Put<Holder<ILiveRedrawBounds>>(AddImage(frame, whole))->Set(whole);
    Node* wrap = AddFrame(layout.layer, {90, 90, 210, 160});
    Peek<Looks>(wrap)->stroke.reset();
    Put<Holder<IStandOffLink>>(frame)->Set(GetUID(wrap));

    DragFeedback<OpenSprite> drag{layout, {frame}};
    drag.ShowMoved({5, 5}, kLive);
    // The union of the two shapes with their margins: the whole image grown by 1 gives 49 to 301
    // across, and the wrap frame grown by 2 gives 88 to 162 down.
    EXPECT_EQ(drag.sprite->GetShapeDeviceBounds(&drag.context, kLive), LXRect(49, 88, 301, 162));
    drag.ShowMoved({5, 5});
    // The flags of the latest show decide here, not the kLive passed in: after a show that was not
    // live, the image no longer counts and the wrap shape alone remains.
    EXPECT_EQ(drag.sprite->GetShapeDeviceBounds(&drag.context, kLive), LXRect(88, 88, 212, 162));
}

TEST_F(Sprite, AScrollLeavesNoStaleFeedback)
{
    layout.Zoom(2);
    user.Idle();
    DragFeedback drag{layout, {frame}};
    drag.ShowMoved({1, 1});
    drag.ShowMoved({150, 100});
    const LXRect shown = ExtentOf(kRed).value();
    const LXRect filled = ExtentOf(ToRGB(kFrameFill)).value();

    const LXPoint delta{10, 40};
    // The panorama moves without repainting, which leaves it to the sprite's Scroll to bring the
    // pixels along. At zoom 2 a delta of {10, 40} is 20 by 80 pixels.
    layout.panorama->ScrollBy(delta, /*update=*/false);
    EXPECT_TRUE(drag.sprite->Scroll(&drag.context, delta, CSprite::kNoFlags, &drag.matrix));
    EXPECT_EQ(ExtentOf(kRed), shown - delta * 2);
    EXPECT_EQ(ExtentOf(ToRGB(kFrameFill)), filled - delta * 2);

    // A live scroll draws no outline, and leaves the picture as the view would draw it.
    layout.panorama->ScrollBy(delta, /*update=*/false);
    drag.sprite->Scroll(&drag.context, delta, kLive, /*matrix=*/nullptr);
    // Taken before the view is invalidated, so that the full repaint is compared with what the
    // scroll left.
    const Pixels scrolled = Screen();
    layout.view->Invalidate();
    user.Idle();
    EXPECT_TRUE(Screen() == scrolled);
}

TEST_F(Sprite, WithoutBothOffscreensDrawsByExclusiveOr)
{
    const Pixels before = Screen();
    ViewGraphicsContext screen{SurfaceOf(layout.view).GetViewPort(), layout.view, /*clip=*/nullptr};
    // One offscreen is as little use as none: both counts must lead to the same fallback.
    for (const int32 available : {0, 1}) {
        offscreens->available = available;
        DragFeedback<OpenSprite> drag{layout, {frame}};
        EXPECT_FALSE(drag.isSmooth);
        EXPECT_FALSE(drag.ShowMoved({300, 200}));
        EXPECT_TRUE(Screen() == before);

        // Nothing has been drawn yet, so the first exclusive-or paints the outline; the second, at
        // the same place, takes it away again.
        drag.sprite->Erase(&screen, {}, CSprite::kNoFlags, &drag.matrix);
        EXPECT_EQ(ExtentOf(kRed), LXRect(400, 300, 500, 350));
        drag.sprite->Erase(&screen, {}, CSprite::kNoFlags, &drag.matrix);
        EXPECT_TRUE(Screen() == before);

        drag.sprite->ShowLowMemoryFirstTime(&screen, {}, CSprite::kNoFlags, &drag.matrix);
        EXPECT_EQ(ExtentOf(kRed), LXRect(400, 300, 500, 350));
        drag.sprite->ScrollLowMemory(&screen, {}, CSprite::kNoFlags, &drag.matrix);
        EXPECT_TRUE(Screen() == before);
    }
}

TEST_F(Sprite, InAViewBehindStillDrawsButIsNeverLive)
{
    // Opened after the fixture's window, and so in front of it.
    const LayoutWindow front;
    Put<Holder<IViewCreationTest>>(layout.view)->Set(true);
    DragFeedback<OpenSprite> drag{layout, {frame}};
    EXPECT_FALSE(drag.isSmooth);
    EXPECT_TRUE(drag.ShowMoved({300, 200}, kLive));
    EXPECT_EQ(At(400, 320), kRed);
    // The live flag passed to ShowMoved has been dropped.
    EXPECT_EQ(drag.sprite->GetDrawFlags(), CSprite::kViewModeFlag);
}

TEST_F(Sprite, BearsBeingCreatedTwiceOrWithoutAView)
{
    DragFeedback<OpenSprite> drag{layout, {frame}};
    // The DragFeedback has already created the sprite, so this is the second creation, and it has
    // no items.
    drag.sprite->CreateSprite(&drag.context, /*items=*/nullptr, {}, /*drawHandles=*/true);
    EXPECT_TRUE(drag.ShowMoved({5, 5}));
    drag.sprite->SetHiliteColor(kInvalidUID);
    EXPECT_THAT(drag.sprite->fHiliteColor, ElementsAre(1, 0, 0));

    NonMarkingRVXGraphicsContext nowhere{nullptr};
    // A context without a view makes creation fail, and the sprite that was valid until now
    // becomes invalid.
    EXPECT_FALSE(drag.sprite->CreateSprite(&nowhere, std::make_unique<UIDList>(), {}, /*drawHandles=*/true));
    EXPECT_FALSE(drag.sprite->ValidSprite());
}

TEST_F(Sprite, EndsTheDrawBracketOnlyWhenItBeganIt)
{
    DragFeedback drag{layout, {frame}};
    drag.ShowMoved({1, 1});
    // Put on the view after the first show, so the log starts empty and holds calls of the later
    // shows alone.
    const std::string& calls = Put<BracketLog>(layout.view)->calls;
    drag.ShowMoved({2, 2});
    EXPECT_EQ(calls, "");

    Put<Holder<IPortDocumentBinding>>(drag.context.GetViewPort());
    drag.ShowMoved({3, 3});
    // Attach, Begin, Detach, End: the port is detached before the drawing ends. Without a binding
    // on the port, none of the four is called.
    EXPECT_EQ(calls, "[(])");
}

TEST_F(Sprite, ShowsTheDirectionsAroundADraggedPathPoint)
{
    // Each has a direction point 30 above it, to the left, and one 30 below it, to the right.
    const LXPoint anchors[] = {{300, 300}, {400, 300}, {500, 300}, {600, 300}};
    // A dragged point shows its own directions and the ones facing it from its neighbours. In a
    // closed path point 3 is a neighbour of point 0, hence ".AR" at the end. A dragged segment
    // shows the two directions that shape it, and the outer neighbours as bare anchors. Index 4 is
    // past the last point and shows nothing.
    const struct {
        PointSelector dragged;
        bool isOpen;
        const char* marks; ///< For each point: its left direction point, its anchor and its right one.
    } cases[] = {
        {{0, 0}, true, "LAR LA. ... ... "},
        {{0, 0}, false, "LAR LA. ... .AR "},
        {{0, 1, kSegmentAfterPoint}, true, ".A. .AR LA. .A. "},
        {{0, 4}, true, "... ... ... ... "},
    };
    for (const auto& [dragged, isOpen, marks] : cases) {
        DragFeedback drag{layout, {}};
        IPathGeometry* paths = Put<PathGeometry>(drag.tracker);
        paths->SetPathOpen(paths->AddPath(), isOpen);
        for (const LXPoint& anchor : anchors)
            paths->AppendPoint(0, {anchor - LXPoint{0, 30}, anchor, anchor + LXPoint{0, 30}});
        Put<Holder<IDraggedPoint>>(drag.tracker)->Set(dragged);
        drag.ShowMoved(kZeroPoint);

        std::string seen;
        for (const auto& [x, y] : anchors) {
            // The direction lines run straight up and down through the anchor, so the square is
            // probed at two diagonal pixels which those lines do not touch.
            const bool hasSquare = At(x + 1, y - 1) == kRed && At(x - 1, y + 1) == kRed;
            seen += {At(x, y - 27) == kRed ? 'L' : '.', hasSquare ? 'A' : '.',
                     At(x, y + 27) == kRed ? 'R' : '.', ' '};
        }
        EXPECT_EQ(seen, marks);
    }
}

TEST_F(Sprite, ARotationShowsItsCenterAndItsArmUntilItIsHidden)
{
    struct Rotation : CRotateSprite {
        explicit Rotation(ILXUnknown* boss) : CRotateSprite(boss) { fAnchorPoint = {200, 200}; }
    };
    constexpr RECT kBelowFrame{0, 350, 800, 600};
    layout.Zoom(2);
    user.Idle();
    const LXPoint center = layout.view->ContentToWindowTransform(LXPoint{200, 200});
    const Pixels before = Screen();

    DragFeedback<Rotation> drag{layout, {}};
    drag.ShowMoved({100, 280});
    // Level with the centre, 100 to its right, which is 200 pixels at zoom 2; the arm is therefore
    // looked for at 190.
    drag.ShowMoved({300, 200});
    // Also proves that the first arm is gone: it ran down to the left and would have pulled this
    // corner far from the centre.
    EXPECT_EQ(ExtentOf(kBlack, kBelowFrame).value().LeftTop(), center - LXPoint(8, 8));
    EXPECT_EQ(At(center.x + 190, center.y), kBlack);

    drag.sprite->Hide(&drag.context, /*keep=*/true, /*matrix=*/nullptr);
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Sprite, AShapeOffscreenNamesThePortBehindAnOffscreen)
{
    IViewPort* window = SurfaceOf(layout.view).GetViewPort();
    ViewGraphicsContext screen{window, layout.view, /*clip=*/nullptr};
    const auto offscreen = offscreens->QueryFirstOffscreen(&screen);
    ViewGraphicsContext behind{Peek<IViewPort>(offscreen), layout.view, /*clip=*/nullptr};

    // Both contexts must lead to the window's port, although the second draws into the offscreen's
    // own.
    for (IGraphicsContext* context : {&screen, &behind}) {
        ShapeOffscreen shape{context, /*useOffscreen=*/true, {0, 0, 10, 10}, offscreen};
        EXPECT_FALSE(shape.IsOffscreenActive() || shape.QueryOffscreen());
        EXPECT_EQ(shape.QueryViewPort(), context->GetViewPort());
        EXPECT_EQ(shape.QueryContextViewPort(), window);
    }
}

} // namespace
