/*
 * Tests moving and resizing whole items with the mouse, through the move tracker that the fixture
 * gives to presses. The frame starts at (100, 100, 200, 150), and the usual drag from (150, 120)
 * to (190, 150) moves it or its duplicate by (40, 30), to (140, 130, 240, 180). Presses that the
 * tracker passes on are noted and read with Heard(). The reference point types answer for the host
 * and have to be put in place before the press that needs them. Tests that cause an error clear
 * the global error code before the closing check.
 */
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sample/editing/TransformTrackers.h"
#include "standin/host/layout/ItemCommands.h"
#include "tests/tools/editing/HandedTracker.h"

namespace {

/// A reference point at (300, 300), which a press within 5 of it hits.
struct ReferencePoint : CLXUnknown<IReferencePointUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 IsReferencePointActive(const ILayoutData*) const override { return true; }
    bool16 HitReferencePoint(const ILayoutData*, const LXPoint& point) const override
    {
        // The area is a square with its edges included: (305, 305) is a hit although it lies about
        // 7 away.
        return std::abs(point.x - where.x) <= 5 && std::abs(point.y - where.y) <= 5;
    }
    LXPoint GetReferencePoint(const ILayoutData*) const override { return where; }
    void GetReferencePointState(const ILayoutData*, ReferencePointState&) const override {}
    void SetReferencePoint(ILayoutData*, IReferencePointData::ReferencePointPosition newPosition,
                           const LXPoint& point, const ReferencePointState&) override
    {
        // Remembers the last call for the test, and moves the place that later presses are
        // compared with.
        position = newPosition;
        where = point;
    }
    bool16 IsSelectionTracking(const ILayoutData*) const override { return false; }
    void BeginSelectionTracking(ILayoutData*) override {}
    void EndSelectionTracking(ILayoutData*) override {}

    LXPoint where{300, 300};
    // Starts at a value that no test expects from a click, so a match shows that SetReferencePoint
    // was called.
    IReferencePointData::ReferencePointPosition position = IReferencePointData::kOtherPosition;
};

struct ReferencePointSuite : CLXUnknown<IReferencePointSuite> {
    using CLXUnknown::CLXUnknown;

    bool16 CanSetReferencePoint(const IControlView*) const override { return true; }
    IReferencePointData::ReferencePointPosition GetPosition(const IControlView*) const override
    {
        return IReferencePointData::kCenter;
    }
};

struct ReferencePointTracker : CLXUnknown<IReferencePointTracker> {
    using CLXUnknown::CLXUnknown;

    void SetOptionDialogID(uint32 dialogID) override { optionDialog = dialogID; }

    // Empty until an ID is set, which tells a tracker that was given the ID 0 from one that was
    // given none.
    std::optional<uint32> optionDialog;
};

struct TransformTracker : DragTest {
    TransformTracker() { DragWith(kMoveTrackerBoss); }

    // The :: is needed, as the plain name would find this member instead of the function that
    // takes the fixture.
    void HandKindTo(ClassID kind) { ::HandKindTo(this, kind); }

    void Lock(Node* item) { As<ItemLock>(Peek<IItemLock>(item))->isLocked = true; }

    CommandProcessor& commands = The<CommandProcessor>();
    Node* frame = AddFrame(layout.layer, {100, 100, 200, 150});
};

TEST_F(TransformTracker, MovesTheSelectionByTheDragAsOneUndoStep)
{
    layout.Select({frame});
    user.Press(At(150, 120));
    user.MoveTo(At(170, 135));
    EXPECT_EQ(The<Cursors>().Current().id, kMoveCursorID);
    user.MoveTo(At(190, 150));
    user.Release();

    EXPECT_EQ(BoundsOf(frame), LXRect(140, 130, 240, 180));
    EXPECT_EQ(commands.UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();
    commands.Undo();
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
}

TEST_F(TransformTracker, WithOptionMovesADuplicateAndSelectsIt)
{
    layout.Select({frame});
    user.Press(At(150, 120), kOptionModifier);
    user.MoveTo(At(170, 135), kOptionModifier);
    EXPECT_EQ(The<Cursors>().Current().id, kMoveCopyCursorID);
    user.MoveTo(At(190, 150), kOptionModifier);
    user.Release(kOptionModifier);

    ASSERT_EQ(ItemCount(), 2);
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_EQ(BoundsOf(Newest()), LXRect(140, 130, 240, 180));
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(Newest())));
    EXPECT_EQ(commands.UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, HandsOverWhatItCannotTransform)
{
    HandKindTo(kUntransformableTrackerKind);
    HandKindTo(kLockedObjectTrackerKind);
    user.Drag(At(150, 120), At(190, 150));
    EXPECT_THAT(Heard(), ElementsAre("handed (150, 120)")) << "an empty selection";
    ExpectNothingLeftOfTheDrag();

    Lock(frame);
    layout.Select({frame});
    CmdUtils::EnableBusyCursor(true);
    user.Drag(At(150, 120), At(190, 150));
    EXPECT_THAT(Heard(), ElementsAre("handed (150, 120)")) << "locked items";
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    ExpectNothingLeftOfTheDrag();

    // With Option the original is not touched, so its lock does not stand in the way.
    user.Drag(At(150, 120), At(190, 150), kOptionModifier);
    EXPECT_THAT(Heard(), IsEmpty()) << "locked items are duplicated";
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_EQ(BoundsOf(Newest()), LXRect(140, 130, 240, 180));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, WithNobodyToHandToItTracksAnEmptySelectionItself)
{
    user.Drag(At(150, 120), At(190, 150));
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ExpectNothingLeftOfTheDrag();

    // From here on a press with Option could be taken for the reference point, as it is in a later
    // test with a selection. Without a selection it must stay with this tracker, and nothing is
    // heard.
    Put<ReferencePoint>(Utilities());
    Put<ReferencePointSuite>(QueryViewSelection(layout.view));
    HandKindTo(kReferencePointTrackerKind);
    user.Drag(At(150, 120), At(190, 150), kOptionModifier);
    EXPECT_THAT(Heard(), IsEmpty()) << "nor is the press then taken for one on the reference point";
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, HeldWithOptionDuplicatesOnceAtTheFirstStep)
{
    layout.Select({frame});
    user.Press(At(150, 120), kOptionModifier);
    // Waiting before the first move makes this a held drag, which duplicates while the button is
    // still down. The four steps must not add a duplicate each.
    user.Wait(The<Tracking>().holdDelay);
    for (const LXReal x : {160, 170, 180, 190})
        user.MoveTo(At(x, 150), kOptionModifier);
    EXPECT_EQ(ItemCount(), 2) << "the duplicate is there while the drag goes on";
    user.Release(kOptionModifier);

    ASSERT_EQ(ItemCount(), 2);
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_EQ(BoundsOf(Newest()), LXRect(140, 130, 240, 180));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, AFailureAtTheEndLeavesTheItemsWhereTheyWere)
{
    layout.Select({frame});
    // The duplication still succeeds and only the transform command fails, so there is a duplicate
    // to take back at the end.
    commands.MakeFail(kTransformItemsCmdBoss);
    user.Drag(At(150, 120), At(190, 150), kOptionModifier);
    EXPECT_EQ(ItemCount(), 1) << "the duplicate is taken back";
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, AnErrorBeforeTheEndTakesBackWhatTheDragDid)
{
    layout.Select({frame});
    user.Press(At(150, 120), kOptionModifier);
    user.Wait(The<Tracking>().holdDelay);
    user.MoveTo(At(190, 150), kOptionModifier);
    ASSERT_EQ(ItemCount(), 2);
    // The error is set from outside while the duplicate exists, so the release finds the drag
    // already failed and its sequence still open.
    ErrorUtils::LXSetGlobalErrorCode(kFailure);
    user.Release(kOptionModifier);

    EXPECT_EQ(ItemCount(), 1) << "the open sequence is aborted when the tracker goes";
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, ResizesByAHandleOfTheBox)
{
    layout.Select({frame});
    user.Drag(At(200, 150), At(300, 200));
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 300, 200));
    // The box now runs from x = 100 to 300, which puts the top handle at x = 200. Of the drag by
    // (-30, -50) the 30 to the left is ignored.
    user.Drag(At(200, 100), At(170, 50));
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 50, 300, 200)) << "the top handle moves only the top";
    EXPECT_EQ(commands.UndoStepNames().size(), 2u);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TransformTracker, APressOnTheReferencePointIsHandedToItsTrackerAndAClickSetsIt)
{
    const ReferencePoint* reference = Put<ReferencePoint>(Utilities());
    Put<ReferencePointSuite>(QueryViewSelection(layout.view));
    HandKindTo(kReferencePointTrackerKind);
    const auto optionDialog = [&] {
        return As<ReferencePointTracker>(Peek<IReferencePointTracker>(tracker.Get()))->optionDialog;
    };
    // Gives the handed tracker the interface that optionDialog reads, which has to happen before a
    // press creates one.
    DefineBoss(kHandedTrackerBoss).With<ReferencePointTracker>();
    layout.Select({frame});

    user.Press(At(302, 298));
    EXPECT_THAT(Heard(), ElementsAre("handed (302, 298)"));
    EXPECT_EQ(optionDialog(), std::nullopt);
    user.Release();
    user.Press(At(150, 120), kOptionModifier);
    EXPECT_THAT(Heard(), ElementsAre("handed (150, 120)")) << "Option/Alt anywhere";
    EXPECT_EQ(optionDialog(), 0u);
    user.Release();

    // The guide at x = 152 is 2 from the click at 150, so x snaps and y stays 120. The position
    // stored for the target comes back with it. The second click at 180 is 28 away, snaps to
    // nothing and gets kNoPosition.
    AddGuide(layout.layer, {152, 0, 152, 800});
    The<EditState>().targetPositions[0] = IReferencePointData::kCenter;
    user.Click(At(150, 120));
    EXPECT_EQ(std::pair(reference->position, reference->where),
              std::pair(IReferencePointData::kCenter, LXPoint(152, 120)))
        << "snapped to a guide";
    user.Click(At(180, 140));
    EXPECT_EQ(std::pair(reference->position, reference->where),
              std::pair(IReferencePointData::kNoPosition, LXPoint(180, 140)));
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    ExpectNothingLeftOfTheDrag();
}

} // namespace
