/*
 * Checks when a press turns into a drag in CLayoutTracker and how that drag ends. The tracker
 * under test registers itself with the fixture and notes StartDrag, ContinueDrag and StopDrag as
 * text, which the tests read back through Heard. The fixture's onStep runs inside ContinueDrag, so
 * a test can abort the tracker or raise an error in the middle of the tracker's own call. After a
 * drag, the fixture checks that cursors, the dispatcher's stack and tracking mode are back as they
 * were.
 */
#include "platform/host/tracking/Sprite.h"
#include "platform/host/tracking/ToolCursors.h"
#include "tests/tools/tracking/DragTest.h"
#include "tools/tracking/CLayoutTracker.h"

using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

// The three overrides replace the base behaviour with a note, so no page item is moved by these
// drags.
struct NotingLayoutTracker : CLayoutTracker {
    NotingLayoutTracker(ILXUnknown* boss, DragTest* test) : CLayoutTracker(boss), test(test)
    {
        test->tracker = this;
    }

    void StartDrag(const LXPoint& point) override { test->Note("start", point); }
    void StopDrag(const LXPoint& point) override { test->Note("stop", point); }

    void ContinueDrag(const LXPoint& point, bool16 shift) override
    {
        test->Note(shift ? "shifted" : "drag", point);
        if (test->onStep)
            test->onStep();
    }

    using CLayoutTracker::fSpreadBounds;
    using CLayoutTracker::GetTimerFlags;

    DragTest* test;
};

struct LayoutTracker : DragTest {
    LayoutTracker() { UseTracker<NotingLayoutTracker>(); }

    // Valid just while a drag runs: the fixture holds the tracker weakly, and Get gives null once
    // it is gone.
    NotingLayoutTracker& Running() { return *As<NotingLayoutTracker>(tracker.Get()); }
};

TEST_F(LayoutTracker, APressBecomesADragBeyondThreePixels)
{
    // Three pixels each way is still not beyond the limit, so nothing is heard.
    user.Drag(At(50, 50), At(53, 47));
    EXPECT_THAT(Heard(), IsEmpty());

    layout.Zoom(2);
    user.Press(At(50, 50));
    EXPECT_EQ(Running().fSpreadBounds, LXRect(0, 0, 600, 800).Grown(kPasteboardMargin));
    // At zoom 2 these two units are four pixels, which is beyond the limit of three.
    user.MoveTo(At(52, 50));
    user.KeyDown(kVirtualShiftKey);
    user.KeyUp(kVirtualShiftKey);
    user.Wait(1000);
    EXPECT_EQ(Running().GetTimerFlags(), 0) << "the move has stopped the hold timers";
    user.Release();
    // The move gives the start and the first drag, Shift down and up repeat the step in place, and
    // the release makes one more step before the stop. The wait adds nothing. The start is
    // reported where the limit was passed, not at the press.
    EXPECT_THAT(Heard(), ElementsAre("start (52, 50)", "drag (52, 50)", "shifted (52, 50)", "drag (52, 50)",
                                     "drag (52, 50)", "stop (52, 50)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(LayoutTracker, AfterThePressHasBeenHeldAnyMoveStartsTheDrag)
{
    user.Press(At(50, 50));
    // Two pixels are too few to start a drag, so what follows depends on the hold alone.
    user.MoveTo(At(52, 50));
    user.Wait(The<Tracking>().holdDelay);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Running().GetTimerFlags(), kHoldTimerFlag | kSecondHoldTimerFlag);
    EXPECT_EQ(The<Cursors>().Current().id, kMoveCursorID);
    EXPECT_NE(The<Cursors>().Current().drawer, 0u);

    // Three pixels from the press would not do without the hold.
    user.MoveTo(At(53, 50));
    EXPECT_THAT(Heard(), ElementsAre("start (53, 50)", "drag (53, 50)"));
    user.Release();
    ExpectNothingLeftOfTheDrag();
}

TEST_F(LayoutTracker, HoldingDependsOnTheDelayTheTimeAndTheFirstSelectedItem)
{
    const Node* plain = AddFrame(layout.layer, {200, 200, 300, 250});
    const Node* inText = AddTextFrame(AddNode(layout.layer, kInlineBoss), {200, 100, 300, 150});
    // With a delay of 0 a default applies that lies between 480 and 540. The largest delay turns
    // holding off, and an item inside text does not start a drag however long the press is held.
    const struct {
        uint32 delay;
        uint32 held;
        const Node* selected;
        bool drags;
    } cases[] = {{0, 480, plain, false},
                 {0, 540, plain, true},
                 {0xFFFFFFFF, 5000, plain, false},
                 {600, 5000, inText, false}};

    for (const auto& [delay, held, selected, drags] : cases) {
        The<Tracking>().holdDelay = delay;
        layout.Select({selected});
        user.Press(At(50, 50));
        user.Wait(held);
        // One pixel is below the normal limit, so a drag here proves that the hold counted.
        user.MoveTo(At(51, 50));
        user.Release();
        EXPECT_EQ(!Heard().empty(), drags) << delay << ", " << held;
        EXPECT_TRUE(ItemSelectionOf(layout.view)->Contains(GetUID(selected)))
            << "a drag keeps its own selection";
    }
}

TEST_F(LayoutTracker, EveryKindOfAbortSkipsStopDrag)
{
    const auto interrupt = [](IEvent::EventType type) {
        KSEvent event{type};
        // The tracker aborts on these events but does not claim them, so they go on to others.
        EXPECT_FALSE(The<Dispatcher>().OfferToStack(&event));
    };
    const std::function<void()> aborts[] = {
        [&] { user.Key(kVirtualEscapeKey); },
        [&] { interrupt(IEvent::kSuspend); },
        [&] { interrupt(IEvent::kDeactivate); },
        [&] {
            onStep = [] { ErrorUtils::LXSetGlobalErrorCode(kFailure); };
            user.MoveTo(At(70, 50));
            // The error code is global and must be cleared, or the drags of the later cases would
            // fail too.
            ErrorUtils::LXSetGlobalErrorCode(kSuccess);
        },
        [&] {
            // In the step that the release makes, the tracker aborts and lets go of itself.
            onStep = [&] {
                tracker.Get()->AbortTracking(nullptr);
                // Here the step gives up the drag's reference itself, while the two cases below
                // leave that to the calling code. The tracker must be gone in all three.
                tracker.Get()->Release();
            };
            user.RightClick(At(70, 50));
        },
        [&] {
            // It aborts itself in a move that also fails, and the handler lets go of it.
            onStep = [&] {
                tracker.Get()->AbortTracking(nullptr);
                ErrorUtils::LXSetGlobalErrorCode(kFailure);
            };
            user.MoveTo(At(70, 50));
            ErrorUtils::LXSetGlobalErrorCode(kSuccess);
        },
        [&] {
            // The pointer has not moved, so the only ContinueDrag is that of EndTracking.
            onStep = [&] { tracker.Get()->AbortTracking(nullptr); };
            user.RightClick(At(60, 50));
        },
    };

    for (const auto& abort : aborts) {
        // The step of the case before would otherwise run in the move below and abort this drag
        // too early.
        onStep = nullptr;
        user.Press(At(50, 50));
        user.MoveTo(At(60, 50));
        abort();
        ExpectNothingLeftOfTheDrag();
        // The button comes up after the abort, and this late release must not bring a StopDrag.
        // Heard also empties the notes for the next case.
        user.Release();
        EXPECT_THAT(Heard(), Not(Contains(StartsWith("stop"))));
    }
}

struct MockSprite : CLXUnknown<ISprite> {
    using CLXUnknown::CLXUnknown;

    MOCK_METHOD(bool16, CreateSprite, (IGraphicsContext*, std::unique_ptr<UIDList>, const LXPoint&, bool16));
    MOCK_METHOD(void, DestroySprite, (IGraphicsContext*));
    MOCK_METHOD(void, DisableShapes, (IGraphicsContext*, bool16));
    MOCK_METHOD(bool16, Show, (IGraphicsContext*, const LXPoint&, int32, const LXMatrix*));
    MOCK_METHOD(bool16, Scroll, (IGraphicsContext*, const LXPoint&, int32, const LXMatrix*));
    MOCK_METHOD(void, Erase, (IGraphicsContext*, const LXPoint&, int32, const LXMatrix*));
    MOCK_METHOD(void, Hide, (IGraphicsContext*, bool16, const LXMatrix*));
    MOCK_METHOD(RECT, GetDeviceBounds, (IGraphicsContext*, int32, const LXMatrix*));
    MOCK_METHOD(void, InvalidateBBox, ());
    MOCK_METHOD(bool16, NeedsUpdate, (const LXPoint&, int32), (const));
    bool16 ValidSprite() const override { return true; }
};

TEST_F(LayoutTracker, AnAbortTakesTheSpriteAway)
{
    user.Press(At(50, 50));
    // Put on the tracker after the press, so the abort meets this sprite. The expectations must be
    // set before Escape is pressed.
    MockSprite& sprite = *Put<MockSprite>(tracker.Get());
    const auto isForTheView = testing::Property(&IGraphicsContext::GetView, layout.view);
    // While this object lives, expectations are ordered: the sprite must be hidden before it is
    // destroyed.
    const testing::InSequence inOrder;
    EXPECT_CALL(sprite, Hide(isForTheView, false, nullptr));
    EXPECT_CALL(sprite, DestroySprite(isForTheView));
    user.Key(kVirtualEscapeKey);
}

} // namespace
