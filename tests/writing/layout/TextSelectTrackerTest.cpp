/*
 * Drives a text tracker with presses, moves, releases and keys, and checks which calls reach the
 * text selection target. The fixture puts a noting target on the view's selection and a click
 * preference on the session, then lays out one line of text. Every call of the target that matters
 * becomes a string with its hit and point, and the tests compare these strings in order. The notes
 * are handed out by Heard, and a later call gives only what has come since.
 */
#include "platform/host/DataHolders.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/toolkit/Nodes.h"
#include "sample/tools/Tools.h"
#include "sample/writing/LayoutText.h"
#include "standin/host/Holder.h"
#include "standin/host/text/Story.h"
#include "standin/host/tracking/Tools.h"
#include "tests/tools/tracking/DragTest.h"

namespace {

/// The sample's text tracker, which the fixture can see.
struct SeenTextTracker : sample::LayoutTextTracker {
    SeenTextTracker(ILXUnknown* boss, DragTest* test) : LayoutTextTracker(boss) { test->tracker = this; }
};

// Carries no text, as the target's notes tell the calls apart. It only has to exist, so that the
// tracker has a record to hand back at the end.
struct Record : ITextTrackingRecord {
    int32 GetKey() const override { return 0; }
    InterfacePtr<ILXUnknown> GetTextObject(int32, int32*, int32) const override { return nullptr; }
};

/// Notes each call of the tracker, with the hit; the press's also with the unit.
struct NotingTarget : CLXUnknown<ITextSelectTarget> {
    NotingTarget(ILXUnknown* boss, DragTest* test) : CLXUnknown(boss), test(test) {}

    ClassID GetSelectionClass() const override { return ClassID{0x777}; }

    std::unique_ptr<ITextTrackingRecord> BeginTextTracking(IControlView*, const LXPoint& point, ILXUnknown*,
                                                           int32 hit, bool16 extend, Unit unit) override
    {
        // The note for a shifted triple click on the "h" reads "begin 2 extending by 5", and Note
        // puts the point after it.
        test->Note("begin " + std::to_string(hit) + (extend ? " extending" : "") + " by " +
                       std::to_string(unit),
                   point);
        return std::make_unique<Record>();
    }

    void ContinueTextTracking(ITextTrackingRecord*, const LXPoint& point, int32 hit) override
    {
        test->Note("continue " + std::to_string(hit), point);
    }

    // Neither this call nor the end carries a point, so both are noted with an empty one and show
    // up as "(0, 0)".
    void PrepareScroll(ITextTrackingRecord*) override { test->Note("scroll", {}); }
    void EndTextTracking(std::unique_ptr<ITextTrackingRecord>) override { test->Note("end", {}); }

    DragTest* test;
};

struct TextSelectTracker : DragTest {
    /// A line of text from 20 across; the hit of (30, 25) is 2, one more than the index of the "h" there, and
    /// that of (60, 25) is 6.
    TextSelectTracker()
    {
        UseTracker<SeenTextTracker>().With<TrackerTextFocus>();
        const Node* frame = AddTextFrame(layout.layer, {20, 20, 320, 60});
        Insert(frame, "the quick brown fox jumps over the lazy dog");
    }

    // Sits on the selection manager of the view. The test that takes it away there leaves the
    // tracker without a target.
    NotingTarget* target = Put<NotingTarget>(QueryViewSelection(layout.view), ITextSelectTarget::kIID, this);
    IMultiClickPreference* preference = Put<Holder<IMultiClickPreference>>(GetExecutionContextSession());
};

TEST_F(TextSelectTracker, EachClickCountSelectsItsUnit)
{
    // The preference changes what three and more clicks select: three give unit 5 without it and 3
    // with it, and four give 9 or 5.
    const struct {
        IEvent::EventType type;
        bool inClickOrder;
        int32 unit;
    } cases[] = {
        {IEvent::kLButtonDn, false, 1}, {IEvent::kDoubleClick, false, 2}, {IEvent::kTripleClick, false, 5},
        {IEvent::kQuadClick, false, 9}, {IEvent::kQuintClick, false, 1},  {IEvent::kTripleClick, true, 3},
        {IEvent::kQuadClick, true, 5},  {IEvent::kQuintClick, true, 9},
    };
    for (const auto& [type, inClickOrder, unit] : cases) {
        preference->Set(inClickOrder);
        // The click count is worked out from the event type, which needs the multiple clicks to
        // follow one another in the enumeration: a triple click is one past the double, so 1 + 2 =
        // 3.
        user.Press(At(30, 25), kShiftModifier,
                   type == IEvent::kLButtonDn ? 1 : type - IEvent::kDoubleClick + 2);
        user.Release();
        EXPECT_THAT(Heard(),
                    ElementsAre("begin 2 extending by " + std::to_string(unit) + " (30, 25)", "end (0, 0)"))
            << type << ' ' << inClickOrder;
    }
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, TheTypeToolSelectsWithTheSamplesTracker)
{
    The<ToolBox>().Choose(CreateObject<ITool>(sample::kTypeToolBoss));
    // Set outright, since three clicks give unit 5 only when the preference is off.
    preference->Set(false);
    user.Press(At(30, 25), kNoModifiers, /*clicks=*/3);
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin 2 by 5 (30, 25)", "end (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, HandsEachHitToTheTarget)
{
    user.Press(At(30, 25));
    user.MoveTo(At(60, 25));
    // The text starts at 20 across, so the point at 5 hits none, and no "continue" is expected for
    // it.
    user.MoveTo(At(5, 25));
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin 2 by 1 (30, 25)", "continue 6 (60, 25)", "end (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, LetsTheTargetPrepareForEachScroll)
{
    user.Press(At(30, 25));
    // Five units left of the view, which scrolls it by 5. The target hears of the scroll before
    // the end, and of no hit.
    user.MoveTo(At(-5, 25));
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin 2 by 1 (30, 25)", "scroll (0, 0)", "end (0, 0)"));
    EXPECT_EQ(layout.panorama->GetScrollOffset_neg(), LXPoint(5, 0));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, BeginsOnlyOnAHitWithATarget)
{
    user.Click(At(5, 25));
    EXPECT_THAT(Heard(), IsEmpty());

    // The first click had a target but no text under it. This one has the text but no target.
    TakeAway(QueryViewSelection(layout.view), ITextSelectTarget::kIID);
    user.Click(At(30, 25));
    EXPECT_THAT(Heard(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, AbortingHandsTheRecordBack)
{
    user.Press(At(30, 25));
    // The key ends the drag without a release, and the target still gets its record back exactly
    // once.
    user.Key(kVirtualEscapeKey);
    EXPECT_THAT(Heard(), ElementsAre("begin 2 by 1 (30, 25)", "end (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

} // namespace
