/*
 * Drives text selection with the mouse and checks the range after each step: drags, Shift clicks,
 * multiple clicks, and presses near tables, deleted text, line ends and headings. Presses, moves
 * and releases go through the simulated user, apart from one test that runs the tracker by hand.
 * The range is reported with its lower end first whichever way the drag goes, so the tests infer
 * the fixed end, the anchor, from how the range changes.
 */
#include "tests/support/HostTest.h"

#include "platform/host/text/TextSelectTarget.h"
#include "platform/host/tracking/Tracker.h"
#include "platform/toolkit/Nodes.h"
#include "sample/writing/Stories.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"

namespace {

class TextTracker : public HostTest {
protected:
    Place At(int32 index) const { return Place{window.view, window.PointAt(index)}; }
    RangeData Selected() const { return window.Selection()->GetRange(); }

    // The first paragraph with its return takes up 0 to 10, the second starts at 11, and the text
    // ends at 55. The narrow window makes the second one wrap, so a change of text or width shifts
    // the expected ranges.
    StoryWindow window{{"first line\rthe second paragraph wraps after a few words"}, {200, 200}};
};

TEST_F(TextTracker, ADragExtendsFromItsPressEitherWayAndBackToACaret)
{
    user.Press(At(20));
    user.MoveTo(At(25));
    EXPECT_EQ(Selected(), (RangeData{20, 25}));
    user.MoveTo(At(15));
    EXPECT_EQ(Selected(), (RangeData{15, 20}));
    user.MoveTo(At(20));
    EXPECT_EQ(Selected(), (RangeData{20, 20})) << "back at the press";
    user.Release();
    EXPECT_EQ(Selected(), (RangeData{20, 20}));

    // Starts from the caret that the finished drag left at 20.
    user.Click(At(30), kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{20, 30})) << "Shift extends";
}

TEST_F(TextTracker, AShiftClickBeforeTheSelectionKeepsItsOtherEnd)
{
    user.Click(At(30));
    user.Press(At(20), kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{20, 30}));
    user.MoveTo(At(15), kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{15, 30}));
    // Crossing the anchor at 30 swaps the ends: 30 was the upper end and is now the lower one.
    user.MoveTo(At(35), kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{30, 35})) << "over the anchor";
    user.MoveTo(At(25), kShiftModifier);
    user.Release(kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{25, 30}));

    // Extending from the old selection of 25 to 30 would give 25 to 40. The result starts at 30
    // because the anchor counts, not the selection.
    user.Click(At(40), kShiftModifier);
    EXPECT_EQ(Selected(), (RangeData{30, 40})) << "the anchor is still where the first click put it";
}

TEST_F(TextTracker, ADoubleClickDraggedOverTheWordBeforeSelectsBoth)
{
    // "the second": a double click in "second", dragged into "the".
    user.Click(At(17));
    // The press is held so that a drag can follow. The drag then grows by whole words: index 12 is
    // in the middle of "the", yet the range starts at 11.
    user.Press(At(17), kNoModifiers, 2);
    EXPECT_EQ(Selected(), (RangeData{15, 21}));
    user.MoveTo(At(12));
    EXPECT_EQ(Selected(), (RangeData{11, 21}));
    user.Release();
}

TEST_F(TextTracker, FurtherClicksSelectLinesParagraphsAndTheStory)
{
    // Index 35 is in "wraps", on the second of the paragraph's three lines.
    const struct {
        bool preferLines;
        int32 clicks;
        RangeData selected;
    } cases[] = {
        {false, 3, {11, 55}}, {false, 4, {0, 55}}, {false, 5, {35, 35}},
        {true, 3, {32, 50}},  {true, 4, {11, 55}}, {true, 5, {0, 55}},
    };
    auto* preference = Put<Holder<IMultiClickPreference>>(Session()->QueryWorkspace());
    for (const auto& [preferLines, clicks, selected] : cases) {
        preference->Set(preferLines);
        user.MultiClick(At(35), clicks);
        EXPECT_EQ(Selected(), selected) << clicks << (preferLines ? " preferring lines" : "");
    }
}

TEST_F(TextTracker, ASelectionStepsOutOfTableText)
{
    StoryWindow table{{"ab \x16\x17\x17 cd ef"}};
    const auto at = [&](int32 index) { return Place{table.view, table.PointAt(index)}; };
    // The table characters are at 3 to 5. Going forward, a drag that ends inside them moves its
    // end past them to 6; going backward, it moves to their start at 3. The table is thus taken as
    // a whole.
    const struct {
        int32 from, to;
        RangeData selected;
    } cases[] = {{1, 5, {1, 6}}, {10, 5, {3, 10}}};
    for (const auto& [from, to, selected] : cases) {
        user.Drag(at(from), at(to));
        EXPECT_EQ(table.Selection()->GetRange(), selected) << from << " to " << to;
    }
}

TEST_F(TextTracker, ASelectionStepsOverDeletedTextOnceItIsHalfWayThrough)
{
    StoryWindow tracked{{"one two three four"}};
    // Covers "three", from 8 up to 13, so its middle lies between 10 and 11.
    tracked.StoryAt()->MarkDeleted({8, 5});
    const auto at = [&](int32 index) { return Place{tracked.view, tracked.PointAt(index)}; };

    user.Press(at(2));
    user.MoveTo(at(5));
    // Index 9 is before the middle, so the end stays where the pointer is. Index 11 is past it,
    // and the end jumps to 13.
    user.MoveTo(at(9));
    EXPECT_EQ(tracked.Selection()->GetRange(), (RangeData{2, 9})) << "short of the middle of \"three\"";
    user.MoveTo(at(11));
    EXPECT_EQ(tracked.Selection()->GetRange(), (RangeData{2, 13}));
    user.Release();
    EXPECT_EQ(tracked.Selection()->GetRange(), (RangeData{2, 13}));
}

TEST_F(TextTracker, ACaretAtTheEndOfAWrappedLineStandsBeforeItsSpace)
{
    const auto clickRightOf = [&](int32 line) {
        // The offset moves the point from the corner of the line bounds to just inside the line.
        user.Click(Place{window.view, window.lines->GetLineBounds(0, line).RightBottom() - LXPoint{4, 8}});
    };
    clickRightOf(1);
    // Index 31 is the space after "paragraph". The caret stands before it, since after it would be
    // 32, where the next line begins.
    EXPECT_EQ(Selected(), (RangeData{31, 31, RangeData::kLeanForward})) << "the line goes on below";
    clickRightOf(3);
    EXPECT_EQ(Selected(), (RangeData{55, 55, RangeData::kLeanBack})) << "the paragraph ends there";
}

TEST_F(TextTracker, APressInACollapseAreaSelectsNothing)
{
    StoryWindow headed{{"folded text"}, {400, 200}, "Notes"};
    // Made by hand so that the press on the heading reaches the text tracker itself. The view
    // would hand such a press to the registry's tracker.
    const auto tracker = CreateObject<ITracker>(kTextTrackerBoss);
    tracker->SetupTracker(headed.view);
    const LXPoint heading = headed.lines->GetLineBounds(0, 0).Center();
    // The events take a point in global coordinates, so the content point is converted first.
    const POINT global = ToSys(headed.view->ContentToGlobalTransform(heading));
    KSEvent press{ksaui::ui::UI_PointerEvent{ksaui::ui::UI_PointerEvent::kDown, global}};
    ASSERT_TRUE(tracker->BeginTracking(&press));
    KSEvent release{ksaui::ui::UI_PointerEvent{ksaui::ui::UI_PointerEvent::kUp, global}};
    tracker->EndTracking(&release);
    tracker->DisableTracking();
    // No click came before, so there is not even a caret if the press was ignored.
    EXPECT_FALSE(headed.Selection()->GetRange().IsValid());
}

TEST_F(TextTracker, AClickBelowTheLinesSelectsNothing)
{
    // Leaves a known caret, which the click below the text must not move.
    user.Click(At(3));
    user.Click(Place{window.view, {100, 190}});
    EXPECT_EQ(Selected(), (RangeData{3, 3}));
}

TEST_F(TextTracker, AClickInAnotherStoryMakesItCurrent)
{
    StoryWindow two{{"one", "two"}};
    // Stories are counted from 0, so this is the one with "two".
    user.Click(Place{two.view, two.lines->GetLineBounds(1, 0).Center()});
    EXPECT_EQ(two.lines->GetCurrentStory(), 1);
    EXPECT_EQ(two.Selection()->GetStoryRef(), two.stories[1]);
}

} // namespace
