/*
 * Tests dragging anchors, direction points and segments of a path, and checks the geometry, the
 * duplicates, the undo steps and the sprite. The fixture adds an open path through (100, 100),
 * (200, 100) and (200, 200); a test selects some points, and the press either hits one of them or,
 * after DragHandle, is given a fixed handle by GivenHandleTracker. What the sprite shows has to be
 * read before the release, while the drag is still on top of the dispatcher. A test that drags
 * more than once undoes the drag before or goes on from the coordinates it left.
 */
#include "tools/editing/SplineResizeTracker.h"
#include "sample/editing/TransformTrackers.h"
#include "standin/host/layout/ItemCommands.h"
#include "tests/tools/editing/HandedTracker.h"
#include "tools/tracking/CTracker.h"

namespace {

/// Is given a handle of the selected item wherever the press is, as the hit test of a path handle gives one.
struct GivenHandleTracker : ::SplineResizeTracker {
    GivenHandleTracker(ILXUnknown* boss, PointSelector handle) : ::SplineResizeTracker(boss), handle(handle) {}

    bool16 BeginTracking(IEvent* event) override
    {
        const UIDRef item = ItemSelectionOf(fControlView)->Items().GetRef(0);
        // The data has to be there before the base class begins, which refuses a press without
        // items. The item comes from the selection, so a test selects something before it presses.
        Peek<IResizeTrackerData>(this)->Set(new UIDList{item}, handle, /*hideOriginal=*/true);
        return ::SplineResizeTracker::BeginTracking(event);
    }

    PointSelector handle;
};

/// An open path of three points, the first of which is smooth, with its direction points 20 to either side.
struct SplineResizeTracker : DragTest {
    LXPathPoint Point(const ILXUnknown* item, int32 index) const
    {
        return Peek<IPathGeometry>(item)->GetPoint(0, index);
    }
    LXPoint AnchorOf(const ILXUnknown* item, int32 index) const { return Point(item, index).anchor; }
    /// Every press from now on drags that handle.
    void DragHandle(const PointSelector& handle)
    {
        constexpr ClassID kGivenHandleTrackerBoss = ClassID::Named("GivenHandleTrackerBoss");
        // Takes everything from the usual path point tracker but its ITracker, which is replaced
        // by one that is built with the handle.
        DefineBoss(kGivenHandleTrackerBoss)
            .Like(kPathPointTrackerBoss)
            .With<GivenHandleTracker>(ITracker::kIID, handle);
        DragWith(kGivenHandleTrackerBoss);
    }

    CommandProcessor& commands = The<CommandProcessor>();
    Node* path = AddPath(layout.layer,
                         {{{80, 100}, {100, 100}, {120, 100}, kSmoothPoint},
                          LXPathPoint::Plain({200, 100}),
                          LXPathPoint::Plain({200, 200})},
                         /*isOpen=*/true);
};

TEST_F(SplineResizeTracker, ShiftKeepsAnAnchorOnTheAxesAndDiagonals)
{
    layout.SelectPoints(path, {Anchor(0)});
    user.Press(At(100, 100));
    // The last drag is (40, 30), whose slope of 3/4 counts as diagonal, so the longer leg is cut
    // to 30 and the anchor lands on (130, 130).
    user.MoveTo(At(120, 115), kShiftModifier);
    user.MoveTo(At(140, 130), kShiftModifier);
    user.Release(kShiftModifier);

    EXPECT_EQ(AnchorOf(path, 0), LXPoint(130, 130));
    EXPECT_EQ(Point(path, 0).right, LXPoint(150, 130)) << "the direction points go along";
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(200, 100));
    EXPECT_EQ(commands.UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, HeldWithOptionMovesOneDuplicateOfThePoints)
{
    for (const bool escapes : {false, true}) {
        layout.SelectPoints(path, {Anchor(0)});
        user.Press(At(100, 100), kOptionModifier);
        // The pause before the first move is what makes this a held drag. The five moves after it
        // must leave one duplicate, not five.
        user.Wait(The<Tracking>().holdDelay);
        for (const LXReal x : {110, 120, 130, 140, 150})
            user.MoveTo(At(x, 120), kOptionModifier);
        if (escapes)
            user.Key(kVirtualEscapeKey, kOptionModifier);
        user.Release(kOptionModifier);

        EXPECT_EQ(AnchorOf(path, 0), LXPoint(100, 100)) << escapes;
        ASSERT_EQ(ItemCount(), escapes ? 1 : 2);
        if (!escapes) {
            EXPECT_EQ(AnchorOf(Newest(), 0), LXPoint(150, 120));
            EXPECT_EQ(AnchorOf(Newest(), 1), LXPoint(200, 100));
        }
        ExpectNothingLeftOfTheDrag();
        // Takes the duplicate away, so that the round with Escape starts from one item again.
        if (!escapes)
            commands.Undo();
    }
}

TEST_F(SplineResizeTracker, TheSpriteShowsALoneSelectedPointWithItsNeighbours)
{
    const struct {
        bool isOpen;
        int32 point;
        int32 shown;
        int32 dragged;
    } cases[] = {{true, 0, 2, 0}, {true, 1, 3, 1}, {true, 2, 2, 1}, {false, 0, 3, 1}};
    // An end of an open path has one neighbour and so shows two points. Point 2 has point 1 before
    // it and becomes number 1 of the sprite. On the closed path point 0 lies between points 2 and
    // 1, so three are shown and it is number 1 as well.
    for (const auto [isOpen, point, shown, dragged] : cases) {
        Peek<IPathGeometry>(path)->SetPathOpen(0, isOpen);
        layout.SelectPoints(path, {Anchor(point)});
        const LXPoint anchor = AnchorOf(path, point);
        user.Press(At(anchor.x, anchor.y));
        user.MoveTo(At(anchor.x + 10, anchor.y + 10));
        const ILXUnknown* drag = The<Dispatcher>().Top();
        ASSERT_TRUE(drag);
        EXPECT_EQ(Peek<IPathGeometry>(drag)->GetPointCount(0), shown) << point;
        EXPECT_EQ(Peek<IDraggedPoint>(drag)->Get(), PointSelector(0, dragged, kAnchorPoint)) << point;
        user.Release();
        commands.Undo();
    }
}

TEST_F(SplineResizeTracker, TheSpriteMovesTheSelectedPointsOfAPathAfterAnEmptyOne)
{
    // The empty path comes first in the item, so the path drawn has another index there than in
    // the sprite, where it is path 0. Points looked up by the item's index would miss it.
    Node* item = AddPath(layout.layer, {}, /*isOpen=*/true);
    const auto paths = Peek<IPathGeometry>(item);
    const int32 drawn = paths->AddPath(3);
    for (const LXPoint anchor : {LXPoint(300, 100), LXPoint(400, 100), LXPoint(400, 200)})
        paths->AppendPoint(drawn, LXPathPoint::Plain(anchor));
    layout.SelectPoints(item, {{drawn, 0, kAnchorPoint}, {drawn, 1, kAnchorPoint}});

    user.Press(At(300, 100));
    user.MoveTo(At(310, 110));
    user.MoveTo(At(320, 120));
    const ILXUnknown* drag = The<Dispatcher>().Top();
    ASSERT_TRUE(drag);
    const auto shown = Peek<IPathGeometry>(drag);
    ASSERT_EQ(shown->GetPathCount(), 1) << "a path without points is not shown";
    EXPECT_EQ(shown->GetPoint(0, 0).anchor, LXPoint(320, 120));
    EXPECT_EQ(shown->GetPoint(0, 1).anchor, LXPoint(420, 120));
    EXPECT_EQ(shown->GetPoint(0, 2).anchor, LXPoint(400, 200));
    user.Release();
    EXPECT_EQ(paths->GetPoint(drawn, 1).anchor, LXPoint(420, 120));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, ADirectionPointDroppedOnItsAnchorIsRetracted)
{
    layout.SelectPoints(path, {Anchor(0)});
    user.Press(At(120, 100));
    user.MoveTo(At(140, 110));
    // (102, 101) is 2 and 1 away from the anchor at (100, 100), near enough to snap. The point
    // stays close at (101, 102), and the move to (130, 120) takes it off again.
    user.MoveTo(At(102, 101));
    EXPECT_TRUE(The<Cursors>().Current().id & kSnappedCursorBit) << "it shows that it has snapped";
    user.MoveTo(At(101, 102));
    user.MoveTo(At(130, 120));
    user.Release();
    EXPECT_EQ(Point(path, 0).right, LXPoint(130, 120));
    EXPECT_EQ(Point(path, 0).type, kSmoothPoint) << "leaving the anchor again undoes the retraction";

    layout.SelectPoints(path, {Anchor(0)});
    user.Press(At(130, 120));
    user.MoveTo(At(140, 110));
    user.MoveTo(At(102, 101));
    user.Release();
    const LXPathPoint retracted = Point(path, 0);
    EXPECT_EQ(retracted.right, retracted.anchor);
    EXPECT_EQ(retracted.left, LXPoint(80, 100));
    EXPECT_EQ(retracted.type, kCornerPoint);
    EXPECT_EQ(commands.UndoStepNames().size(), 2u);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, APressOnALockedPathIsHandedToTheLockedObjectTracker)
{
    HandKindTo(this, kLockedObjectTrackerKind);
    As<ItemLock>(Peek<IItemLock>(path))->isLocked = true;
    layout.SelectPoints(path, {Anchor(0)});

    user.Drag(At(100, 100), At(140, 130));
    EXPECT_THAT(Heard(), ElementsAre("handed (100, 100)"));
    EXPECT_EQ(AnchorOf(path, 0), LXPoint(100, 100));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, APressOnAStraightSegmentDragsItFromItsLine)
{
    DragHandle({0, 1, kSegmentAfterPoint});
    layout.SelectPoints(path, {Anchor(1)});
    // The segment runs from (200, 100) to (200, 200), and the press is 3 beside it. Measured from
    // the line at (200, 150), the drag to (230, 160) is (30, 10), so the anchors reach x = 230;
    // measured from the press they would stop at 227.
    user.Press(At(203, 150));
    user.MoveTo(At(215, 155));
    user.MoveTo(At(230, 160));
    user.Release();
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(230, 110));
    EXPECT_EQ(AnchorOf(path, 2), LXPoint(230, 210));
    EXPECT_EQ(AnchorOf(path, 0), LXPoint(100, 100));

    // A segment whose two anchors lie on one spot has no line: the drag starts from the press.
    Peek<IPathGeometry>(path)->SetPoint(0, 2, LXPathPoint::Plain({230, 110}));
    layout.SelectPoints(path, {Anchor(1)});
    user.Press(At(240, 150));
    user.MoveTo(At(250, 155));
    user.MoveTo(At(260, 160));
    user.Release();
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(250, 120));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, AHandleThatNamesNoPointOfThePathDragsFromThePress)
{
    // The path has points 0 to 2, so there is no anchor 7 to start from. The drag of (20, 10) from
    // the press still moves the selected anchor, from (200, 100) to (220, 110).
    DragHandle(Anchor(7));
    layout.SelectPoints(path, {Anchor(1)});
    user.Press(At(240, 150));
    user.MoveTo(At(250, 155));
    user.MoveTo(At(260, 160));
    user.Release();
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(220, 110));
    EXPECT_EQ(commands.UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, AShiftPressOnASelectedPointTakesItAwayAndDragsNothing)
{
    layout.SelectPoints(path, {Anchor(1), Anchor(2)});
    user.Drag(At(200, 100), At(240, 120), kShiftModifier);
    const InterfacePtr<IPathPointSelection> points{ItemSelectionOf(layout.view)};
    EXPECT_THAT(points->GetSelectedPoints(GetUIDRef(path)), ElementsAre(Anchor(2)));
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(200, 100));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, WithoutAnItemTheTrackerRefusesThePress)
{
    KSEvent press{IEvent::kLButtonDn};
    // Covers both a missing list and one that has a database but no items. The cast gives the two
    // elements one type, which the braced list in the loop needs.
    for (UIDList* items : {static_cast<UIDList*>(nullptr), new UIDList{GetDataBase(path)}}) {
        const auto made =
            QuerySessionService<ITrackerRegistry>()->QueryTracker(kSplineBoss, kPathPointTrackerKind);
        made->SetupTracker(layout.view);
        Peek<IResizeTrackerData>(made)->Set(items, Anchor(0), /*hideOriginal=*/true);
        EXPECT_FALSE(made->BeginTracking(&press));
        EXPECT_FALSE(made->IsEnabled());
    }
}

TEST_F(SplineResizeTracker, EachDuplicateIsEditedByThePointsOfItsOriginal)
{
    Node* other = AddPath(layout.layer, {LXPathPoint::Plain({300, 300}), LXPathPoint::Plain({400, 300})},
                          /*isOpen=*/true);
    // The other path comes first in the selection but has no selected point, so it is not
    // duplicated. The one duplicate thus stands at another place among the duplicates than its
    // original among the items, and matching them by position would take the wrong points.
    layout.Select({other, path});
    const InterfacePtr<IPathPointSelection> points{ItemSelectionOf(layout.view)};
    points->SetPointSelection(true);
    points->SelectPoints({{GetUIDRef(path), {Anchor(1)}}}, /*keepItems=*/true);

    user.Drag(At(200, 100), At(220, 130), kOptionModifier);
    ASSERT_EQ(ItemCount(), 3) << "only the item whose points are selected is duplicated";
    EXPECT_EQ(AnchorOf(Newest(), 1), LXPoint(220, 130));
    EXPECT_EQ(AnchorOf(path, 1), LXPoint(200, 100));
    EXPECT_EQ(AnchorOf(other, 0), LXPoint(300, 300));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SplineResizeTracker, AHeldDragWhoseDuplicationFailsMovesNoOriginal)
{
    layout.SelectPoints(path, {Anchor(0)});
    commands.MakeFail(kDuplicateItemsCmdBoss);
    user.Press(At(100, 100), kOptionModifier);
    user.Wait(The<Tracking>().holdDelay);
    user.MoveTo(At(120, 120), kOptionModifier);
    user.MoveTo(At(130, 130), kOptionModifier);
    user.Release(kOptionModifier);

    // The failure ends the drag and takes back its sequence, so only what was processed tells whether the
    // originals were moved in the duplicates' place meanwhile.
    EXPECT_THAT(commands.Processed(), ElementsAre(kDuplicateItemsCmdBoss));
    EXPECT_EQ(AnchorOf(path, 0), LXPoint(100, 100));
    EXPECT_EQ(ItemCount(), 1);
    // The failure leaves the global error code set, and it is cleared here so that nothing after
    // it starts with an error.
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    ExpectNothingLeftOfTheDrag();
}

} // namespace
