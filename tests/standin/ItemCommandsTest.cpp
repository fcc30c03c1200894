#include "tests/support/HostTest.h"

#include "platform/host/layout/ItemCommands.h"
#include "sample/layout/Layout.h"
#include "sample/layout/NewItems.h"
#include "standin/host/Commands.h"
#include "standin/host/layout/Layout.h"

// The layout commands really edit the document, and are undone.

namespace {

struct ItemCommands : HostTest {
    // Reads a point of the item's first path and converts it from the item's inner coordinates, so
    // the results can be compared across items with different matrices.
    static LXPoint AnchorOf(const ILXUnknown* item, int32 point)
    {
        return TransformInnerPointToPasteboard(item, Peek<IPathGeometry>(item)->GetPoint(0, point).anchor);
    }

    LayoutWindow layout;
};

TEST_F(ItemCommands, ANewItemIsMadeGivenItsPathPlacedAndFittedAsOneStep)
{
    Node* shifted = AddNode(layout.layer, kGroupBoss);
    // The parent is moved so that a lost or doubled conversion shows: the bounds read back would
    // then differ by 100 from the rectangle given.
    shifted->SetInnerToParent(LXMatrix::Translation({100, 0}));
    {
        const CmdUtils::SequenceContext step{"Draw"};
        const UIDRef item =
            MakeRectangleItem(GetUIDRef(shifted), {0, 0, 10, 10}, INewItemCmdData::kGraphicFrame);
        // An assertion, because the steps below instantiate the item and would have nothing to
        // work on.
        ASSERT_TRUE(item.IsValid());
        EXPECT_EQ(BoundsOf(Instantiate<ILXUnknown>(item)), LXRect(0, 0, 10, 10));

        const auto fit = CmdUtils::CreateCommand(kSetBoundsCmdBoss);
        fit->SetItemList(UIDList{item});
        // The new bounds change size as well as place, from 10 by 10 to 60 by 45, so a command
        // that merely moved the item would fail the check.
        Peek<IBoundsCmdData>(fit)->SetBounds({{50, 50, 110, 95}}, {}, Geometry::kPathBounds);
        ASSERT_EQ(CmdUtils::ProcessCommand(fit), kSuccess);
        EXPECT_EQ(BoundsOf(Instantiate<ILXUnknown>(item)), LXRect(50, 50, 110, 95));
    }
    EXPECT_EQ(shifted->GetChildCount(), 1);
    EXPECT_THAT(The<CommandProcessor>().UndoStepNames(), ElementsAre("Draw"));

    // Making, giving a path, placing and fitting are undone by one call, so the parent has no
    // child left.
    The<CommandProcessor>().Undo();
    EXPECT_EQ(shifted->GetChildCount(), 0);
}

TEST_F(ItemCommands, ANewItemThatACommandRefusesIsTakenBackWithItsStep)
{
    // One row for each command that making an item needs. The text names what is refused and is
    // printed when a check fails.
    const struct {
        ClassID command;
        const char* refuses;
    } cases[] = {
        {kNewPageItemCmdBoss, "the item"},
        {kSetPathCmdBoss, "its path"},
        {kTransformItemsCmdBoss, "its matrix"},
        {kAddToHierarchyCmdBoss, "its parent"},
    };
    CommandProcessor& commands = The<CommandProcessor>();
    for (auto [command, refuses] : cases) {
        commands.MakeFail(command);
        {
            // The step needs its own block: it is rolled back when the context ends with the error
            // code set, and the checks after the block look at the result.
            const CmdUtils::SequenceContext step{"Draw"};
            const UIDRef item =
                MakeRectangleItem(GetUIDRef(layout.layer), {0, 0, 10, 10}, INewItemCmdData::kPlainPath);
            EXPECT_FALSE(item.IsValid()) << refuses;
            EXPECT_EQ(ErrorUtils::LXGetGlobalErrorCode(), kFailure) << refuses;
        }
        // Whichever command failed, nothing of the item may remain, including what the commands
        // before it had already done.
        EXPECT_EQ(layout.layer->GetChildCount(), 0) << refuses;
        EXPECT_THAT(commands.UndoStepNames(), IsEmpty()) << refuses;

        // Both are shared with the next turn. A command still set to fail, or an error code left
        // standing, would make the next case fail for the wrong reason.
        commands.MakeFail(command, kSuccess);
        ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    }
}

TEST_F(ItemCommands, SelectedPointsMoveWhereTheItemsAreNotLockedAndStayOnTheSpread)
{
    Node* free = AddFrame(layout.layer, {100, 100, 200, 200});
    Node* locked = AddFrame(layout.layer, {300, 100, 400, 200});
    As<ItemLock>(locked)->isLocked = true;

    const auto move = CmdUtils::CreateCommand(kTransformPathPointsCmdBoss);
    move->SetItemList(UIDList{GetDataBase(free), {GetUID(free), GetUID(locked)}});
    // Point 1 of path 0 is the upper right corner: (200, 100) on the free frame and (400, 100) on
    // the locked one.
    Peek<IPathPointData>(move)->SetPathSelection(
        {{GetUIDRef(free), {{0, 1, kAnchorPoint}}}, {GetUIDRef(locked), {{0, 1, kAnchorPoint}}}});
    Peek<ITransformCmdData>(move)->SetTransformMatrix(LXMatrix::Translation({2000, 0}));
    // Checking does not process the command, so the same object can be given a smaller matrix and
    // used below.
    EXPECT_NE(Peek<ICommandCheck>(move)->Check(ICommandCheck::kNoCheckOptions), kSuccess)
        << "off the spread's pasteboard";

    Peek<ITransformCmdData>(move)->SetTransformMatrix(LXMatrix::Translation({10, 5}));
    EXPECT_EQ(Peek<ICommandCheck>(move)->Check(ICommandCheck::kNoCheckOptions), kSuccess);
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_EQ(CmdUtils::ProcessCommand(move), kSuccess);
    // The selected corner moves by (10, 5), its neighbour stays, and the locked frame keeps its
    // corner although the command lists it and still succeeds.
    EXPECT_EQ(AnchorOf(free, 1), LXPoint(210, 105));
    EXPECT_EQ(AnchorOf(free, 0), LXPoint(100, 100));
    EXPECT_EQ(AnchorOf(locked, 1), LXPoint(400, 100));

    // Rolling back undoes the move but keeps the sequence open, so the next command joins it.
    // Aborting would have ended it.
    CmdUtils::RollBackCommandSequence(sequence);
    EXPECT_EQ(AnchorOf(free, 1), LXPoint(200, 100));
    const auto edit = CmdUtils::CreateCommand(kEditPathPointCmdBoss);
    edit->SetItemList(UIDList{GetUIDRef(free)});
    Peek<IPathPointCmdData>(edit)->SetPathIndex(0);
    Peek<IPathPointCmdData>(edit)->SetPointIndex(2);
    Peek<IPathPointCmdData>(edit)->SetMatrix(LXMatrix::Translation({-1, -1}));
    // The command carries a path of its own as the source of the new point. Its matrix is applied
    // to that point: (250, 260) moved by (-1, -1) gives (249, 259).
    const auto own = Peek<IPathGeometry>(edit);
    own->AppendPoint(own->AddPath(8), LXPathPoint::Plain({250, 260}));
    ASSERT_EQ(CmdUtils::ProcessCommand(edit), kSuccess) << "the sequence is still open";
    CmdUtils::EndCommandSequence(sequence);
    EXPECT_EQ(AnchorOf(free, 2), LXPoint(249, 259));
    // The rolled back move leaves no step of its own; the sequence counts once, for the edit.
    EXPECT_EQ(The<CommandProcessor>().UndoStepNames().size(), 1u);
}

TEST_F(ItemCommands, DuplicatesAreMovedCopiesThatAnUndoTakesAway)
{
    Node* original = AddFrame(layout.layer, {100, 100, 200, 150});
    // The offset (10, 20) is applied to the copy alone: (100, 100, 200, 150) becomes (110, 120,
    // 210, 170), and the original stays where it was.
    const auto duplicate = UtilsBoss::QueryUtils<IDuplicateCmdUtils>()->CreateDuplicateItemsCmd(
        UIDList{GetUIDRef(original)}, {10, 20}, GetUIDRef(layout.layer), true);
    ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);

    // After processing, the command's item list names the copies instead of the originals. It is a
    // reference into the command, which must stay alive while the list is read.
    const UIDList& duplicates = duplicate->GetItemListReference();
    ASSERT_EQ(duplicates.Length(), 1);
    EXPECT_NE(duplicates[0], GetUID(original));
    EXPECT_EQ(BoundsOf(Instantiate<ILXUnknown>(duplicates.GetRef(0))), LXRect(110, 120, 210, 170));
    EXPECT_EQ(BoundsOf(original), LXRect(100, 100, 200, 150));
    EXPECT_EQ(layout.layer->GetChildCount(), 2);

    The<CommandProcessor>().Undo();
    EXPECT_EQ(layout.layer->GetChildCount(), 1);
}

} // namespace
