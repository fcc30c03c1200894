/*
 * Draws with the sample's rubber band tool and reads the view's pixels to see where the band is,
 * then checks the item and the undo step that the release leaves. The band is red, the colour of
 * the layer, on a white page, so a single pixel tells whether an edge is there. Copies of the
 * whole screen show that nothing stays behind. The last two tests take the view's offscreens away,
 * first for the tracker and then for the sprite alone.
 */
#include "sample/editing/RubberBandTracker.h"
#include "sample/layout/DragFeedback.h"
#include "standin/host/layout/Offscreens.h"
#include "standin/toolkit/Window.h"
#include "tests/support/Colors.h"
#include "tests/tools/tracking/DragTest.h"

// The sample's rubber band: a tracker and a sprite written only with what the library exports.

namespace {

/// Draws with the rubber band on a red layer, in a white page that fills the view.
class RubberBand : public DragTest {
protected:
    RubberBand()
    {
        The<ToolBox>().Choose(CreateObject<ITool>(kRubberBandToolBoss));
        // Lets the view draw itself first, so that tests read and copy a finished page.
        user.Idle();
    }

    /// The pixel of the view that shows that point of the pasteboard.
    RGB Shown(LXReal x, LXReal y) const
    {
        const IControlView* view = layout.view;
        // The transform leads to window coordinates, while the pixels count from the view's own
        // corner, hence the subtraction.
        return PixelAt(view, view->ContentToWindowTransform(LXPoint{x, y}) - view->GetViewOrigin());
    }
    Pixels& Screen() const { return SurfaceOf(layout.view).GetPixels(); }
    std::vector<LXString> UndoSteps() const { return The<CommandProcessor>().UndoStepNames(); }

    /// The drag has made one item on the layer, with these bounds, and left nothing of itself.
    void ExpectOneRectangle(const LXRect& bounds)
    {
        // The next line needs a first child, so a missing item has to end this helper here.
        ASSERT_EQ(redLayer->GetChildCount(), 1);
        EXPECT_EQ(BoundsOf(redLayer->Children().front()), bounds);
        ExpectNothingLeftOfTheDrag();
    }

    const Node* redLayer = AddLayer(layout.spread, {1, 0, 0});
};

TEST_F(RubberBand, FollowsTheDragAndMakesARectangleOnTheLayerAsOneStep)
{
    user.Press(At(100, 100));
    user.MoveTo(At(250, 200));
    // Goes out and then back, so the band has to give back the pixels it covered at (250, 200).
    user.MoveTo(At(200, 160));
    EXPECT_EQ(Shown(150, 100), kRed);
    EXPECT_EQ(Shown(200, 130), kRed);
    EXPECT_EQ(Shown(150, 130), kWhite) << "only the edges";
    EXPECT_EQ(Shown(225, 200), kWhite) << "where the band reached before";

    user.Release();
    user.Idle();
    ASSERT_EQ(redLayer->GetChildCount(), 1);
    EXPECT_EQ(BoundsOf(redLayer->Children().front()), LXRect(100, 100, 200, 160));
    EXPECT_NE(Shown(150, 100), kRed) << "the rectangle in place of the band";
    EXPECT_THAT(UndoSteps(), ElementsAre("Draw Rectangle"));
    ExpectNothingLeftOfTheDrag();

    The<CommandProcessor>().Undo();
    EXPECT_EQ(redLayer->GetChildCount(), 0);
}

TEST_F(RubberBand, EscapeDuringTheDragOrAClickMakesNothing)
{
    const Pixels before = Screen();
    user.Press(At(100, 100));
    user.MoveTo(At(200, 160));
    ASSERT_EQ(Shown(150, 100), kRed);
    user.Key(kVirtualEscapeKey);
    // The drag is already over after Escape; this move and the release must not bring the band
    // back.
    user.MoveTo(At(220, 180));
    user.Release();
    user.Click(At(300, 200));
    user.Drag(At(300, 200), At(303, 197)); // A click that slips.
    user.Idle();

    EXPECT_EQ(redLayer->GetChildCount(), 0);
    EXPECT_THAT(UndoSteps(), IsEmpty());
    EXPECT_TRUE(Screen() == before) << "the band has left no trace";
    ExpectNothingLeftOfTheDrag();
}

TEST_F(RubberBand, FollowsThePointerWhenTheViewScrollsUnderIt)
{
    user.Press(At(300, 100));
    user.MoveTo(At(450, 150)); // Beyond the view's right edge.
    const LXReal scrolled = -layout.panorama->GetScrollOffset_neg().x;
    // The two pixels probed below lie this far apart, so with a smaller scroll both could fall on
    // or near the same edge.
    ASSERT_GT(scrolled, 2);
    EXPECT_EQ(Shown(300, 125), kRed) << "the band's left edge, where the view shows it now";
    EXPECT_EQ(Shown(300 + scrolled, 125), kWhite) << "where it was before the view scrolled";

    user.MoveTo(At(400, 150));
    user.Release();
    ExpectOneRectangle(LXRect(300, 100, 400, 150));
}

TEST_F(RubberBand, WithoutTheViewsOffscreensShowsNoBandYetMakesTheRectangle)
{
    As<ViewOffscreens>(layout.view)->available = 0;
    const Pixels before = Screen();
    user.Press(At(100, 100));
    user.MoveTo(At(200, 160));
    EXPECT_TRUE(Screen() == before) << "the tracker's context marks nothing";

    user.Release();
    ExpectOneRectangle(LXRect(100, 100, 200, 160));
}

TEST_F(RubberBand, WithoutTheViewsOffscreensIsDrawnByExclusiveOrThroughAContextThatMarks)
{
    As<ViewOffscreens>(layout.view)->available = 0;
    const Pixels before = Screen();
    DragFeedback<RubberBandSprite> drag{layout, {}};
    EXPECT_FALSE(drag.ShowMoved({200, 160}));
    EXPECT_TRUE(Screen() == before);

    ViewGraphicsContext screen{SurfaceOf(layout.view).GetViewPort(), layout.view, /*clip=*/nullptr};
    // This draws by exclusive or, so the first call brings the band up and an identical second
    // call takes it away. Both need the same sprite state in between.
    drag.sprite->Erase(&screen, {}, CSprite::kNoFlags, /*matrix=*/nullptr);
    EXPECT_EQ(Shown(100, 160), kRed);
    EXPECT_EQ(Shown(200, 80), kRed);
    drag.sprite->Erase(&screen, {}, CSprite::kNoFlags, /*matrix=*/nullptr);
    EXPECT_TRUE(Screen() == before);
}

} // namespace
