#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sample/editing/TransformTrackers.h"
#include "tests/tools/tracking/DragTest.h"
#include "tools/tracking/CTracker.h"

namespace {

/// Stands in for the trackers to which a transform tracker hands a press, and notes that it had it.
struct HandedTracker : CTracker {
    HandedTracker(ILXUnknown* boss, DragTest* test) : CTracker(boss), test(test) {}

    bool16 DoBeginTracking(IEvent*) override
    {
        test->Note("handed", fStartPoint);
        test->tracker = this;
        return true;
    }

    DragTest* test;
};

constexpr ClassID kHandedTrackerBoss = ClassID::Named("HandedTrackerBoss");
constexpr ClassID kUntransformableTrackerKind{0x1D062};
constexpr ClassID kLockedObjectTrackerKind{0x1D065};

struct TransformTracker : DragTest {
    TransformTracker()
    {
        DragWith(kMoveTrackerBoss);
        DefineBoss(kHandedTrackerBoss).Like(kTrackerBoss).With<HandedTracker>(ITracker::kIID, this);
    }

    void HandKindTo(ClassID kind) { The<Tracking>().Register(kLayoutViewBoss, kind, kHandedTrackerBoss); }

    LXRect BoundsOf(const ILXUnknown* item) const
    {
        return UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(item), MatrixRecord{});
    }
    int32 ItemCount() const { return LengthOf(layout.layer->Children()); }
    const Node* Newest() const { return layout.layer->Children().back().Get(); }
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
    EXPECT_THAT(ItemSelectionOf(layout.view)->Items(), ElementsAre(GetUID(Newest())));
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
}

TEST_F(TransformTracker, HeldWithOptionDuplicatesOnceAtTheFirstStep)
{
    layout.Select({frame});
    user.Press(At(150, 120), kOptionModifier);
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
    commands.MakeFail(kTransformItemsCmdBoss);
    user.Drag(At(150, 120), At(190, 150), kOptionModifier);
    EXPECT_EQ(ItemCount(), 1) << "the duplicate is taken back";
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    ExpectNothingLeftOfTheDrag();
}

} // namespace
