#include "platform/host/selection/SelectionUtils.h"
#include "standin/host/Holder.h"
#include "tests/tools/tracking/DragTest.h"
#include "writing/layout/CTextSelectTracker.h"

namespace {

/// Names the point's distance from the left edge as the hit, and 0 for one nearer than 10.
struct NotingTextSelectTracker : CTextSelectTracker {
    NotingTextSelectTracker(ILXUnknown* boss, DragTest* test) : CTextSelectTracker(boss), test(test)
    {
        test->tracker = this;
    }

    int32 HitTestText(const LXPoint& point, ILXUnknown*, int32, bool16* refuse, bool16) override
    {
        if (refuse)
            *refuse = refuses;
        return point.x < 10 ? 0 : Saturate(point.x);
    }

    DragTest* test;
    bool refuses = false;
};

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
        test->Note("begin " + std::to_string(hit) + (extend ? " extending" : "") + " by " +
                       std::to_string(unit),
                   point);
        return std::make_unique<Record>();
    }

    void ContinueTextTracking(ITextTrackingRecord*, const LXPoint& point, int32 hit) override
    {
        test->Note("continue " + std::to_string(hit), point);
    }

    void PrepareScroll(ITextTrackingRecord*) override { test->Note("scroll", {}); }
    void EndTextTracking(std::unique_ptr<ITextTrackingRecord>) override { test->Note("end", {}); }

    DragTest* test;
};

struct TextSelectTracker : DragTest {
    TextSelectTracker() { UseTracker<NotingTextSelectTracker>(); }

    NotingTextSelectTracker& Running() { return *As<NotingTextSelectTracker>(tracker.Get()); }

    NotingTarget* target = Put<NotingTarget>(QueryViewSelection(layout.view), ITextSelectTarget::kIID, this);
    IMultiClickPreference* preference = Put<Holder<IMultiClickPreference>>(GetExecutionContextSession());
};

TEST_F(TextSelectTracker, EachClickCountSelectsItsUnit)
{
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
        user.Press(At(30, 40), kShiftModifier,
                   type == IEvent::kLButtonDn ? 1 : type - IEvent::kDoubleClick + 2);
        user.Release();
        EXPECT_THAT(Heard(),
                    ElementsAre("begin 30 extending by " + std::to_string(unit) + " (30, 40)", "end (0, 0)"))
            << type << ' ' << inClickOrder;
    }
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, HandsEachHitToTheTarget)
{
    user.Press(At(30, 40));
    user.MoveTo(At(60, 40));
    user.MoveTo(At(5, 40));
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin 30 by 1 (30, 40)", "continue 60 (60, 40)", "end (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, LetsTheTargetPrepareForEachScroll)
{
    user.Press(At(30, 40));
    user.MoveTo(At(-5, 40));
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin 30 by 1 (30, 40)", "scroll (0, 0)", "end (0, 0)"));
    EXPECT_EQ(layout.panorama->GetScrollOffset_neg(), LXPoint(5, 0));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, BeginsOnlyOnAHitWithATarget)
{
    user.Click(At(5, 40));
    EXPECT_THAT(Heard(), IsEmpty());

    TakeAway(QueryViewSelection(layout.view), ITextSelectTarget::kIID);
    user.Click(At(30, 40));
    EXPECT_THAT(Heard(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

TEST_F(TextSelectTracker, AbortingHandsTheRecordBack)
{
    user.Press(At(30, 40));
    user.Key(kVirtualEscapeKey);
    EXPECT_THAT(Heard(), ElementsAre("begin 30 by 1 (30, 40)", "end (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

} // namespace
