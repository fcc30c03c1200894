/*
 * Presses, drags and clicks on items in a layout window and checks what the sample's selection
 * tracker selects, moves or hands on. A drag that starts on empty ground draws a marquee, and one
 * that starts on an item moves it, or goes to whichever move tracker is registered for the item's
 * class. Some tests register one that only notes the items it receives. The tests at the end use a
 * tracker that hands itself to the test, so the state it reports can be read in the middle of a
 * drag.
 */
#include "sample/editing/SelectionTracker.h"
#include "platform/host/Edition.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Tools.h"
#include "sample/tools/Tools.h"
#include "standin/host/Resources.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/tracking/Tracking.h"
#include "standin/toolkit/Window.h"
#include "tests/tools/tracking/DragTest.h"

using testing::UnorderedElementsAreArray;

namespace {

/// Notes each drag that it is handed, and what it was to move.
struct NotingMoveTracker : CTracker {
    NotingMoveTracker(ILXUnknown* boss, std::vector<UIDList>* moves) : CTracker(boss), moves(moves) {}

    bool16 BeginTracking(IEvent* event) override
    {
        const auto& move = As<ViewMoveData>(fControlView)->move;
        // A view without items to move is noted as an empty list, so `moves` gets one entry for
        // each press handed over, and its size counts them.
        moves->push_back(move.items ? *move.items : UIDList{});
        return CTracker::BeginTracking(event);
    }

    std::vector<UIDList>* moves;
};

struct SelectionTrackerTest : DragTest {
    SelectionTrackerTest()
    {
        OpenToolBox();
        // The spread ends at x = 600 and y = 800. The marquee tests rely on the 600, as their
        // pointers go beyond it.
        As<NodeBounds>(layout.spread)->SetBox({0, 0, 600, 800});
        layout.Zoom(0.5);
    }

    // Call this before the press. From then on a drag on an item ends in the notes, so tests that
    // expect the item's bounds to change must do without it.
    void RegisterMoveTracker()
    {
        DefineBoss(kMoveTrackerBoss).Like(kTrackerBoss).With<NotingMoveTracker>(ITracker::kIID, &moves);
        The<Tracking>().Register(kSplineBoss, kMoveTrackerKind, kMoveTrackerBoss);
    }

    Pixels& Screen() const { return SurfaceOf(layout.view).GetPixels(); }

    std::vector<UIDList> moves;

private:
    static constexpr ClassID kMoveTrackerBoss = ClassID::Named("NotingMoveTrackerBoss");
};

// The pointer goes from (50, 50) to (700, 200), but the marquee ends with the spread, at (600,
// 200). An item must lie wholly inside. Touching the edge is enough, as the frame that ends
// exactly at (600, 200) shows.
TEST_F(SelectionTrackerTest, AMarqueeStaysOnTheSpreadSelectsWhatLiesInItAndLeavesNoTrace)
{
    const Node* inside = AddFrame(layout.layer, {100, 100, 200, 150});
    const Node* atTheCorner = AddFrame(layout.layer, {550, 150, 600, 200});
    AddFrame(layout.layer, {590, 150, 650, 190}); // Only partly on the spread, so only partly in the marquee.
    AddFrame(layout.layer, {40, 100, 100, 150});  // Reaching out of the marquee's left edge.
    AddFrame(layout.layer, {610, 60, 650, 100});  // Beyond the spread, though not beyond the pointer.
    // Begins at y = 210, below the marquee's lower edge at 200.
    AddFrame(layout.layer, {100, 210, 200, 250});
    user.Idle();
    const Pixels before = Screen();

    user.Press(At(50, 50));
    // The move is (1.5, 2), under the limit on both axes, so the screen must still be as it was.
    user.MoveTo(At(51.5, 52)); // Not yet 3 units away.
    EXPECT_TRUE(Screen() == before);
    user.MoveTo(At(300, 150));
    EXPECT_FALSE(Screen() == before);
    user.MoveTo(At(700, 200));
    user.Release();

    EXPECT_TRUE(Screen() == before) << "the marquee is gone, and nothing has been drawn yet";
    EXPECT_THAT(layout.Selected(), UnorderedElementsAreArray({GetUID(inside), GetUID(atTheCorner)}));
    ExpectNothingLeftOfTheDrag();
}

// The marquee keeps its start at (500, 50) on the spread while the view scrolls. It takes in the
// frame from 550 to 590 and leaves out the one that ends at 490, left of the press.
TEST_F(SelectionTrackerTest, AScrollStartsTheMarqueeAndCarriesItAlong)
{
    const Node* ahead = AddFrame(layout.layer, {550, 60, 590, 90});
    AddFrame(layout.layer, {450, 60, 490, 90});
    user.Press(At(500, 50));
    user.MoveTo(At(820, 100)); // Beyond the window.
    EXPECT_NE(layout.panorama->GetScrollOffset_neg(), kZeroPoint);
    user.Release();

    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(ahead)));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SelectionTrackerTest, AClickSelectsAtItsPointAndShiftAddsToTheSelection)
{
    const Node* first = AddFrame(layout.layer, {100, 100, 200, 150});
    const Node* second = AddFrame(layout.layer, {300, 100, 400, 150});
    user.Click(At(20, 20));
    EXPECT_THAT(layout.Selected(), IsEmpty());

    layout.Select({first});
    // The marquee encloses the second frame only. The first stays selected because of Shift, and
    // the plain click on empty ground below then clears both.
    user.Drag(At(250, 90), At(450, 160), kShiftModifier);
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(first), GetUID(second)));
    user.Click(At(20, 20));
    EXPECT_THAT(layout.Selected(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SelectionTrackerTest, APressOnAnItemAndADragMoveItAsOneStep)
{
    const Node* frame = AddFrame(layout.layer, {100, 100, 200, 150});
    const Node* other = AddFrame(layout.layer, {300, 100, 400, 150});
    layout.Select({other});
    // The press selects the frame in place of the other one, and the pointer's way of (100, 100)
    // is added to its bounds. The other frame, selected until then, must not move along.
    user.Drag(At(150, 120), At(250, 220));

    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(frame)));
    EXPECT_EQ(BoundsOf(frame), LXRect(200, 200, 300, 250));
    EXPECT_EQ(BoundsOf(other), LXRect(300, 100, 400, 150));
    EXPECT_EQ(The<CommandProcessor>().UndoStepNames().size(), 1u);
    The<CommandProcessor>().Undo();
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(SelectionTrackerTest, APressIsHandedToTheMoveTrackerOfTheItemsClassWithTheItem)
{
    RegisterMoveTracker();
    const Node* frame = AddFrame(layout.layer, {100, 100, 200, 150});
    user.Drag(At(150, 120), At(250, 220));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_THAT(moves[0], ElementsAre(GetUID(frame)));
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(frame)));
    ExpectNothingLeftOfTheDrag();
}

// All three frames contain (160, 160), so each click has the same stack under it and only the
// present selection decides which comes next. From the top the clicks go to the middle, the
// bottom, round to the top and to the middle again.
TEST_F(SelectionTrackerTest, SelectThroughStepsDownTheStackAndWrapsToTheTop)
{
    RegisterMoveTracker();
    const Node* bottom = AddFrame(layout.layer, {100, 100, 200, 200});
    const Node* middle = AddFrame(layout.layer, {120, 120, 220, 220});
    const Node* top = AddFrame(layout.layer, {140, 140, 240, 240});
    const Node* elsewhere = AddFrame(layout.layer, {400, 400, 450, 450});
    layout.Select({top});

    for (const Node* next : {middle, bottom, top, middle}) {
        user.Click(At(160, 160), kCommandModifier);
        EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(next)));
    }
    user.Click(At(160, 160), kCommandModifier | kOptionModifier);
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(top))) << "Option/Alt steps up";
    user.Click(At(160, 160), kCommandModifier | kOptionModifier);
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(bottom))) << "and wraps to the bottom";

    // This frame is not under the pointer, so there is no place in the stack from which to step.
    layout.Select({elsewhere});
    user.Click(At(160, 160), kCommandModifier);
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(top)))
        << "a selection elsewhere has no next: the press moves the top item";
    ExpectNothingLeftOfTheDrag();
}

/// Stands each selected item in for nothing, as a host may when none of them can be stepped through.
struct DroppingModelUtils : CLXUnknown<IItemModelUtils> {
    using CLXUnknown::CLXUnknown;
    void NotifyChange(IDataBase*, ClassID, LXIID, void*, void*) override {}
    PortPoints GetPortPoints(const ILXUnknown*) const override { return {}; }
    // Empties the list in place, so the tracker finds nothing selected from which it could step
    // on.
    void AdjustItemList(UIDList& items) const override { items.clear(); }
};

// Without the replaced utilities this click would step from the top frame to the one below. With
// nothing to step from, it acts as a plain press: the top item stays selected and goes to the move
// tracker.
TEST_F(SelectionTrackerTest, SelectThroughWithNothingLeftSelectedMovesTheItemPressed)
{
    RegisterMoveTracker();
    AddFrame(layout.layer, {100, 100, 200, 200});
    const Node* top = AddFrame(layout.layer, {140, 140, 240, 240});
    layout.Select({top});
    Put<DroppingModelUtils>(UtilsBoss::QueryUtils<IItemModelUtils>());

    user.Click(At(160, 160), kCommandModifier);
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(top)));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_THAT(moves[0], ElementsAre(GetUID(top)));
    ExpectNothingLeftOfTheDrag();
}

} // namespace

namespace {

TEST_F(SelectionTrackerTest, InTwoLocalesAPressOnlyClearsTheSelection)
{
    const Node* frame = AddFrame(layout.layer, {100, 100, 200, 150});
    for (const uint16 featureSet : {kEveryFamily, uint16{kCompanionFamily + 1}}) {
        // Selected anew for each locale, since the press of the pass before has cleared it.
        layout.Select({frame});
        The<Resources>().locale = {featureSet, LXLocaleId::kEnglish};
        // The drag would enclose the frame, so an empty selection shows both that the press
        // cleared it and that no marquee selected it again.
        user.Drag(At(50, 50), At(300, 300));
        EXPECT_THAT(layout.Selected(), IsEmpty());
    }
    ExpectNothingLeftOfTheDrag();
}

} // namespace

namespace {

/// The sample's tracker, which the test can reach during the drag.
struct ReachableSelectionTracker : sample::SelectionTracker {
    ReachableSelectionTracker(ILXUnknown* boss, DragTest* test) : sample::SelectionTracker(boss)
    {
        // Lets the test read the tracker's data between press and release.
        test->tracker = this;
    }
};

using SelectionTrackerEffects = DragTest;

TEST_F(SelectionTrackerEffects, TheMarqueeIsReportedAsItFollowsThePointer)
{
    UseTracker<ReachableSelectionTracker>();
    user.Press(At(50, 50));
    const auto* data = As<DynamicTrackerData>(tracker.Get());
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kBeginning);
    EXPECT_EQ(data->report.effect, IDynamicTrackerData::kPositionEffect | IDynamicTrackerData::kMarqueeEffect);

    // Only 2 units away on each axis, so there is no marquee. The next move starts it but is not
    // reported, and (90, 100) is the first point that is.
    user.MoveTo(At(52, 52));
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kBeginning) << "no marquee yet";
    user.MoveTo(At(80, 90));
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kBeginning) << "the move that starts it is not told";
    user.MoveTo(At(90, 100));
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kContinuing);
    EXPECT_EQ(data->report.current, LXPoint(90, 100));
    EXPECT_EQ(data->report.effect,
              IDynamicTrackerData::kPositionAndSizeEffect | IDynamicTrackerData::kMarqueeEffect);
    user.Release();
    ExpectNothingLeftOfTheDrag();
}

// The distance is taken on each axis by itself: (53, 47) is 3 away on both and more than 4 in a
// straight line, yet starts nothing.
TEST_F(SelectionTrackerEffects, TheMarqueeStartsOnlyBeyondThreeUnits)
{
    UseTracker<ReachableSelectionTracker>();
    user.Press(At(50, 50));
    const auto* data = As<DynamicTrackerData>(tracker.Get());
    user.MoveTo(At(53, 47));
    user.MoveTo(At(53, 50)); // Told only if the move before had started the marquee.
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kBeginning) << "3 units is not yet a marquee";

    user.MoveTo(At(54, 50));
    // The move to (54, 50) starts the marquee without a report, so a further one is needed to see
    // that it did.
    user.MoveTo(At(54, 51));
    EXPECT_EQ(data->report.state, IDynamicTrackerData::kContinuing) << "4 units is";
    user.Release();
    ExpectNothingLeftOfTheDrag();
}

} // namespace
