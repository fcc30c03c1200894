/*
 * Drives a direction point of a smooth path point with simulated mouse and keys, and checks what
 * the drag leaves in the path, in the processed commands and in the undo steps. The fixture
 * registers the sample's point tracker for presses on path points, adds one path and selects its
 * first anchor, so a press at (120, 100) takes hold of the right direction point. A test then
 * presses, moves and releases, and reads the geometry back. Between drags the tests undo or abort,
 * because the next press relies on the handle being at (120, 100) again.
 */
#include "platform/host/layout/ItemCommands.h"
#include "sample/editing/PointTracker.h"
#include "standin/host/tracking/Tracking.h"
#include "tests/tools/tracking/DragTest.h"

namespace {

/// Notes that it was handed a drag, and then runs it.
struct NotingTracker : CTracker {
    NotingTracker(ILXUnknown* boss, int32* begun) : CTracker(boss), begun(begun) {}

    bool16 BeginTracking(IEvent* event) override
    {
        // Counted before the base class runs, so a press that it refuses counts as well.
        ++*begun;
        return CTracker::BeginTracking(event);
    }

    int32* begun;
};

/// An open path whose first point is smooth, with its direction points 20 to either side; the presses on its
/// handles go to the sample's point tracker.
struct SplineBaseTracker : DragTest {
    SplineBaseTracker()
    {
        The<Tracking>().Register(kSplineBoss, kPathPointTrackerKind, kPointTrackerBoss);
        layout.SelectPoints(path, {Anchor(0)});
    }

    LXPathPoint First() const { return Peek<IPathGeometry>(path)->GetPoint(0, 0); }
    int64 EditsProcessed() const { return std::ranges::count(commands.Processed(), kEditPathPointCmdBoss); }

    CommandProcessor& commands = The<CommandProcessor>();
    Node* path = AddPath(layout.layer,
                         {{{80, 100}, {100, 100}, {120, 100}, kSmoothPoint}, LXPathPoint::Plain({200, 100})},
                         /*isOpen=*/true);
};

TEST_F(SplineBaseTracker, ADirectionPointDraggedWithOptionIsProcessedOnceAsACorner)
{
    user.Press(At(120, 100), kOptionModifier);
    // The four steps run along y = x - 20 and end at (150, 130); the count of one below shows that
    // the steps in between processed no edit.
    for (const LXReal x : {125, 130, 140, 150})
        user.MoveTo(At(x, x - 20), kOptionModifier);
    user.Release(kOptionModifier);

    EXPECT_EQ(EditsProcessed(), 1);
    EXPECT_EQ(First().right, LXPoint(150, 130));
    EXPECT_EQ(First().left, LXPoint(80, 100)) << "a corner's other direction point stays";
    EXPECT_EQ(First().type, kCornerPoint);
    EXPECT_EQ(commands.UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();

    commands.Undo();
    EXPECT_EQ(First().right, LXPoint(120, 100));
    EXPECT_EQ(First().type, kSmoothPoint);
}

TEST_F(SplineBaseTracker, AReleaseWithinThreePixelsProcessesNothing)
{
    user.Press(At(120, 100));
    user.MoveTo(At(123, 97));
    user.Release();

    EXPECT_EQ(EditsProcessed(), 0);
    EXPECT_EQ(First().right, LXPoint(120, 100));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineBaseTracker, TheKeysDecideWhatHappensToThePoint)
{
    // With no key the point ends straight below the anchor, so the left one turns to straight
    // above it and keeps its length of 20. With Shift the drag of (-20, 30) is cut to (-20, 20),
    // which gives (100, 120).
    const struct {
        Modifiers keys;
        LXPathPoint after;
    } cases[] = {
        {kNoModifiers, {{100, 80}, {100, 100}, {100, 130}, kSmoothPoint}},   // the other side turns along
        {kShiftModifier, {{100, 80}, {100, 100}, {100, 120}, kSmoothPoint}}, // 45 degrees from the press
        {kOptionModifier, {{80, 100}, {100, 100}, {100, 130}, kCornerPoint}},
    };
    for (const auto& [keys, after] : cases) {
        user.Press(At(120, 100), keys);
        user.MoveTo(At(110, 115), keys);
        user.MoveTo(At(100, 130), keys);
        user.Release(keys);
        EXPECT_EQ(First().left, after.left) << keys;
        EXPECT_EQ(First().anchor, after.anchor) << keys;
        EXPECT_EQ(First().right, after.right) << keys;
        EXPECT_EQ(First().type, after.type) << keys;
        commands.Undo();
    }

    user.Press(At(120, 100));
    user.KeyDown(kVirtualSpaceKey);
    // With the space bar down the drag of (20, 20) is added to the anchor and the direction point
    // alike.
    user.MoveTo(At(130, 110));
    user.MoveTo(At(140, 120));
    user.KeyUp(kVirtualSpaceKey);
    user.Release();
    EXPECT_EQ(First().anchor, LXPoint(120, 120)) << "the space bar moves the whole point";
    EXPECT_EQ(First().right, LXPoint(140, 120));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineBaseTracker, AnAbortProcessesNothingAndALockedItemGoesToTheLockedObjectTracker)
{
    user.Press(At(120, 100));
    user.MoveTo(At(150, 130));
    user.Key(kVirtualEscapeKey);
    user.Release();
    EXPECT_EQ(EditsProcessed(), 0);
    EXPECT_EQ(First().right, LXPoint(120, 100));
    ExpectNothingLeftOfTheDrag();

    int32 begun = 0;
    constexpr ClassID kLockedTrackerBoss = ClassID::Named("LockedTrackerBoss");
    // The tracker keeps the address of begun, which therefore has to outlive the drag.
    DefineBoss(kLockedTrackerBoss).Like(kTrackerBoss).With<NotingTracker>(ITracker::kIID, &begun);
    The<Tracking>().Register(kLayoutViewBoss, kLockedObjectTrackerKind, kLockedTrackerBoss);
    As<ItemLock>(path)->isLocked = true;
    user.Drag(At(120, 100), At(150, 130));
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(EditsProcessed(), 0);
    EXPECT_EQ(First().right, LXPoint(120, 100));
    ExpectNothingLeftOfTheDrag();
}

} // namespace
