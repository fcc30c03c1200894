#include "tests/support/HostTest.h"

#include "platform/host/selection/SelectionMessages.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextEditing.h"
#include "platform/toolkit/PendingKeys.h"
#include "sample/writing/Stories.h"
#include "standin/host/EventLoop.h"

// The stand-in's story view, on which the text views of the library are tested.

namespace {

class StoryViews : public HostTest {
protected:
    /// 21 characters to a line.
    StoryWindow window{{"hello world\rthe second paragraph wraps after a few words\r", "more"}, {200, 200}};
    StoryLines* lines = window.lines;
};

TEST_F(StoryViews, ComposeParagraphsIntoLinesThatPointsFind)
{
    lines->SetCurrentStory(0);
    ASSERT_EQ(lines->GetLastLine(), 4);
    const struct {
        int32 line;
        LineDescription::Kind kind;
        int32 start, length;
    } composed[] = {
        {0, LineDescription::kParagraphLine, 0, 11},  {1, LineDescription::kParagraphLine, 12, 21},
        {2, LineDescription::kContinuedLine, 33, 18}, {3, LineDescription::kContinuedLine, 51, 5},
        {4, LineDescription::kParagraphLine, 57, 0},
    };
    for (const auto& [line, kind, start, length] : composed) {
        const LineDescription description = lines->GetLineDescription(0, line, true);
        EXPECT_EQ(description.kind, kind) << line;
        EXPECT_EQ(description.start, start) << line;
        EXPECT_EQ(description.length, length) << line;
        EXPECT_EQ(lines->FindLineOfIndex(start), line);
        EXPECT_EQ(lines->GetLineAtPoint(0, lines->GetLineBounds(0, line).Center()), line);
    }

    EXPECT_EQ(lines->GetStoryAtY(lines->GetLineBounds(1, 0).Center().y, false), 1);
    // Below the last story the flag decides: -1 for no story, or the nearest one.
    EXPECT_EQ(lines->GetStoryAtY(1000, false), -1);
    EXPECT_EQ(lines->GetStoryAtY(1000, true), 1);

    // 4.6 characters is nearer to 5 than to 4. The call also snaps x to that boundary, because x
    // is passed in and out.
    LXReal x = StoryLines::kTextLeft + 4.6 * StoryLines::kAdvance;
    int32 position = -1;
    EXPECT_EQ(lines->HitTestInLine(0, x, position), RangeData::kLeanForward);
    EXPECT_EQ(position, 5);
    EXPECT_DOUBLE_EQ(x, StoryLines::kTextLeft + 5 * StoryLines::kAdvance);
    x = 1000;
    EXPECT_EQ(lines->HitTestInLine(0, x, position), RangeData::kLeanBack);
    // Far to the right the position stops at the line's end, 11, and leans back to the last
    // character.
    EXPECT_EQ(position, 11);

    int32 first = 0, last = 0;
    lines->GetLinesOfRange(0, {12, 52}, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 4) << "one past the final line";
}

TEST_F(StoryViews, FoldStoriesToTheirHeadingAndMarkDeletedTextAndTables)
{
    StoryWindow headed{{"one \x16\x17\x17 two three"}, {400, 100}, "Notes"};
    // The range is a start and a length: characters 9 to 12, from the "w" of "two" to the "t" of
    // "three".
    headed.StoryAt()->MarkDeleted({9, 4});
    StoryLines* shown = headed.lines;
    EXPECT_EQ(shown->GetLineDescription(0, 0, true).kind, LineDescription::kStoryHeadingLine);

    const std::vector<RunDescription>& runs = shown->GetRuns(0, 1);
    // The loop below indexes both arrays with this count, so a different number must stop the
    // test.
    ASSERT_EQ(runs.size(), 5u);
    const struct {
        RunDescription::Kind kind;
        int32 textIndex, length;
    } expected[] = {{RunDescription::kTextRun, 0, 4},
                    {RunDescription::kTableRun, 4, 3},
                    {RunDescription::kTextRun, 7, 2},
                    {RunDescription::kDeletedTextRun, 9, 4},
                    {RunDescription::kTextRun, 13, 4}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].kind, expected[i].kind) << i;
        EXPECT_EQ(runs[i].textIndex, expected[i].textIndex) << i;
        EXPECT_EQ(runs[i].length, expected[i].length) << i;
    }
    EXPECT_TRUE(runs[3].change.IsValid());
    // Index 10 lies within the deletion, so looking it up in the story must give the same change
    // that the run carries.
    EXPECT_EQ(
        InterfacePtr<IChangeStrand> { headed.StoryAt() } -> FindChange(10, kDeletedTextChange), runs[3].change);

    const LXPoint heading = shown->GetLineBounds(0, 0).Center();
    EXPECT_EQ(Peek<ICollapseAreas>(headed.view)->HitTest(heading), 0);
    shown->SetStoryFolded(0, true);
    EXPECT_EQ(shown->GetLastLine(), 0);
    EXPECT_EQ(Peek<ICollapseAreas>(headed.view)->HitTest(shown->GetLineBounds(0, 0).Center()), 0);
}

TEST_F(StoryViews, EachChangeOfTheSelectionSendsTheOldAndNewRangeOnTheHighlightProtocol)
{
    const auto selection = QueryViewSelection(window.view);
    Listener highlights{selection, kHighlightMessageProtocol};
    std::vector<std::pair<RangeData, RangeData>> heard;
    highlights.onChange = [&](void* changedBy) {
        const ITextHighlightMessage* text =
            static_cast<ISelectionHighlightMessage*>(changedBy)->GetTextMessage();
        heard.emplace_back(text->GetOldRange().GetRange(), text->GetNewRange().GetRange());
    };

    const InterfacePtr<ITextSelectionSuite> suite{selection};
    suite->SetTextSelection({2, 2}, window.stories[0], 0);
    // Setting the same range again sends no message, which is why three calls give two entries.
    suite->SetTextSelection({2, 2}, window.stories[0], 0);
    suite->SetTextSelection({2, 7}, window.stories[0], 0);
    EXPECT_THAT(heard, ElementsAre(std::pair{RangeData{}, RangeData{2, 2}},
                                   std::pair{RangeData{2, 2}, RangeData{2, 7}}));

    int32 end = 0;
    const InterfacePtr<SVTextNavigationSuite> navigation{selection};
    // The start is returned and the end comes back through the last argument. "world" is 6 to 11,
    // and the paragraph ends at 56, before its end character, while the story includes it and ends
    // at 57.
    EXPECT_EQ(navigation->GetUnitRange(SVTextNavigationSuite::kWord, 8, end), 6);
    EXPECT_EQ(end, 11);
    EXPECT_EQ(navigation->GetUnitRange(SVTextNavigationSuite::kParagraph, 20, end), 12);
    EXPECT_EQ(end, 56);
    EXPECT_EQ(navigation->GetUnitRange(SVTextNavigationSuite::kStory, 20, end), 0);
    EXPECT_EQ(end, 57);
}

TEST_F(StoryViews, TypingGoesThroughTheTargetAndOtherKeysTakeTheOrdinaryPath)
{
    const auto selection = QueryViewSelection(window.view);
    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({5, 5}, window.stories[0], 0);
    EXPECT_EQ(
        InterfacePtr<ITextEditTarget> { selection } -> InsertText(","), kSuccess);
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{6, 6}));

    // Backspace removes the comma and puts the caret back at 5. Two steps left with Shift then
    // select 3 to 5, with the start reported first although the caret moved backwards.
    user.Key(kVirtualBackspaceKey);
    user.Key(kVirtualLeftArrowKey, kShiftModifier);
    user.Key(kVirtualLeftArrowKey, kShiftModifier);
    EXPECT_EQ(window.TextOf().ToUTF8().substr(0, 11), "hello world");
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{3, 5}));
}

TEST_F(StoryViews, AQueuedKeyCanBeLookedAtAndLeft)
{
    using ksaui::ui::UI_KeyboardEvent;
    EventLoop& loop = The<EventLoop>();
    for (const UI_KeyboardEvent& key : {UI_KeyboardEvent{UI_KeyboardEvent::kKeyDown, VirtualKeyOf('a'), u'a'},
                                        UI_KeyboardEvent{UI_KeyboardEvent::kCharacter, VirtualKeyOf('a'), u'a'},
                                        UI_KeyboardEvent{UI_KeyboardEvent::kKeyUp, VirtualKeyOf('a')},
                                        UI_KeyboardEvent{UI_KeyboardEvent::kKeyDown, kVirtualLeftArrowKey},
                                        UI_KeyboardEvent{UI_KeyboardEvent::kKeyUp, kVirtualLeftArrowKey}})
        loop.Plan(key);

    PendingKeyEventHelper pending;
    ksaui::ui::OSKeyEvent record;
    std::vector<std::pair<UI_KeyboardEvent::Kind, VirtualKey>> fetched;
    // The middle turn looks without removing, so the arrow key is fetched twice and then taken.
    for (const bool take : {true, false, true}) {
        EXPECT_EQ(pending.FetchNextKeyEvent(record), PendingKeyEventHelper::kKeyEventFetched);
        fetched.emplace_back(record.event.kind, record.event.key);
        if (take)
            pending.RemoveFetchedKeyEvent();
    }
    EXPECT_EQ(pending.FetchNextKeyEvent(record), PendingKeyEventHelper::kNoKeyEvent);
    // The letter is fetched as a character and not as its key down, while the arrow, which has no
    // character, is fetched as a key down.
    EXPECT_THAT(fetched, ElementsAre(std::pair{UI_KeyboardEvent::kCharacter, VirtualKeyOf('a')},
                                     std::pair{UI_KeyboardEvent::kKeyDown, kVirtualLeftArrowKey},
                                     std::pair{UI_KeyboardEvent::kKeyDown, kVirtualLeftArrowKey}));
    EXPECT_EQ(loop.Waiting().size(), 2u) << "the keys that came up";
    // Lets the loop work off the two key releases, so the queue is empty when the test ends.
    loop.RunUntil([&] { return !loop.Peek(); });
}

TEST(Disjoin, GivesTheTwoPartsInWhichRangesDiffer)
{
    // In three rows the parts are the four ends in ascending order, taken in pairs: 10, 10, 20,
    // 219 gives {10, 10} and {20, 219}. Two carets are the exception: 4 and 9 give the stretch
    // between them and an empty part at 9.
    const struct {
        RangeData a, b, first, second;
    } cases[] = {
        {{10, 20}, {10, 219}, {10, 10}, {20, 219}},
        {{10, 20}, {5, 20}, {5, 10}, {20, 20}},
        {{4, 4}, {9, 9}, {4, 9}, {9, 9}},
        {{1, 3}, {7, 9}, {1, 3}, {7, 9}},
    };
    for (const auto& [a, b, first, second] : cases) {
        const DisjoinedRanges parts = Disjoin(a, b);
        EXPECT_EQ(parts.first, first) << a.start << ".." << a.end;
        EXPECT_EQ(parts.second, second) << a.start << ".." << a.end;
    }
}

} // namespace
