/*
 * Runs drags of a cell tracker over tables in a layout and compares the hooks it heard, in order
 * and with their points. The tracker used is a subclass that writes each hook into the running
 * test, which then reads the notes and the tracker's own state. The tables are one that continues
 * in a second frame and a separate one, so that the tests can tell a move within a table from a
 * move out of it.
 */
#include "platform/host/ClassPlugIns.h"
#include "platform/host/DataHolders.h"
#include "platform/toolkit/Nodes.h"
#include "sample/writing/LayoutText.h"
#include "standin/host/layout/Table.h"
#include "standin/host/text/Story.h"
#include "tests/tools/tracking/DragTest.h"

namespace {

/// The sample's cell tracker, which notes each hook.
struct NotingCellTracker : sample::CellTracker {
    // The tracker is created outside the test, so it reports itself here. Without this the test
    // could not reach it.
    NotingCellTracker(ILXUnknown* boss, DragTest* test) : CellTracker(boss), test(test)
    {
        test->tracker = this;
    }

    void StartTableTracking(const LXPoint& point) override
    {
        // The base runs first, so a note is written only after its work is done.
        CellTracker::StartTableTracking(point);
        test->Note("start", point);
    }

    void ContinueTableTracking(const LXPoint& point, bool16 moved) override
    {
        CellTracker::ContinueTableTracking(point, moved);
        test->Note(moved ? "drag" : "still", point);
    }

    void EndTableTracking(const LXPoint& point) override
    {
        CellTracker::EndTableTracking(point);
        test->Note("end", point);
    }

    // Passes an empty point, which appears in the notes as (0, 0).
    void CleanupTracking() override { test->Note("cleanup", {}); }

    using CTableTracker::DoGetTextLoc;
    using CTableTracker::fShiftKeyDown;

    DragTest* test;
};

struct TableTracker : DragTest {
    TableTracker() { UseTracker<NotingCellTracker>(kCellTrackerBoss); }

    // Usable only once a tracker has been created, since it reads the pointer that the tracker's
    // constructor sets.
    NotingCellTracker& Running() { return *As<NotingCellTracker>(tracker.Get()); }

    Table* first = AddTable(layout.layer, {20, 20, 120, 100}, 2, 2);
    // Needs the first table to exist, so the order of these members matters.
    Table* next = ContinueTable(layout.layer, {200, 20, 300, 100}, first);
    Table* other = AddTable(layout.layer, {20, 180, 120, 260}, 2, 2);
};

TEST_F(TableTracker, FollowsItsTableIntoAnotherFrameButNotIntoAnotherTable)
{
    user.Press(At(50, 50), kShiftModifier);
    EXPECT_TRUE(Running().fShiftKeyDown);
    // The point lies in the second frame of the same table, so the tracker switches to that frame.
    user.MoveTo(At(250, 50));
    EXPECT_EQ(Running().Frame(), GetUIDRef(next));
    EXPECT_EQ(Running().SpanEnd(), LXPoint(250, 50));
    // The point is inside the separate table. The hook still receives it, but the frame does not
    // change.
    user.MoveTo(At(50, 220));
    EXPECT_EQ(Running().Frame(), GetUIDRef(next)) << "another table";
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("start (50, 50)", "drag (250, 50)", "drag (50, 220)", "end (50, 220)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TableTracker, KeepsThePressInsideItsFrameAndStepsWhenOptionChanges)
{
    // One unit left of the frame, whose edge is at 20. The start is moved onto the edge, while
    // later steps get the pointer's real position of 19.
    user.Press(At(19, 50));
    EXPECT_EQ(Running().SpanStart(), LXPoint(20, 50));
    // The mouse has not moved, so the change of the key alone causes a step, noted as "still".
    user.KeyDown(kVirtualOptionAltKey);
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("start (20, 50)", "still (19, 50)", "end (19, 50)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TableTracker, ADragWithoutAStepGetsOneAtItsStart)
{
    // The events below are made without a point, so the pointer has to be in place before them.
    user.MoveTo(At(50, 50));
    const auto made = QueryToolTracker(layout.view);
    KSEvent press{IEvent::kLButtonDn};
    KSEvent release{IEvent::kLButtonUp};
    ASSERT_TRUE(made->BeginTracking(&press));
    // Ends the drag with no step in between; the tracker adds one at the start point before the
    // end hook.
    made->EndTracking(&release);
    made->DisableTracking();
    EXPECT_THAT(Heard(), ElementsAre("start (50, 50)", "still (50, 50)", "end (50, 50)"));
}

TEST_F(TableTracker, AnAbortCleansUpFirst)
{
    user.Press(At(50, 50));
    // The end hook is not heard after an abort, only the cleanup.
    user.Key(kVirtualEscapeKey);
    EXPECT_THAT(Heard(), ElementsAre("start (50, 50)", "cleanup (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TableTracker, FindsTheTextFrameAndTheCharacterUnderAPoint)
{
    const Node* text = AddTextFrame(layout.layer, {20, 120, 220, 160});
    AddTextFrame(layout.layer, {240, 120, 300, 160}); // with no text
    Insert(text, "abcdef");
    // The lookup needs no drag, so the tracker is created but never started.
    const auto made = QueryToolTracker(layout.view);

    // A point to the right of the text gives the last character, 5, not the position after it. A
    // frame without text gives the same result as no frame at all: a null reference and -1.
    const struct {
        LXPoint point;
        UIDRef frame;
        int32 index;
    } cases[] = {
        {{37, 125}, GetUIDRef(text), 2},
        {{200, 125}, GetUIDRef(text), 5},
        {{250, 125}, UIDRef::gNull, -1},
        {{100, 300}, UIDRef::gNull, -1},
    };
    for (const auto& [point, frame, index] : cases) {
        const auto found = As<NotingCellTracker>(made)->DoGetTextLoc(point);
        EXPECT_EQ(found.frame, frame) << testing::PrintToString(point);
        EXPECT_EQ(found.index, index) << testing::PrintToString(point);
    }
}

} // namespace
