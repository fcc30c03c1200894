/*
 * Checks CTracker through a whole drag: the begin, the steps while the pointer moves or rests, and
 * the end, together with snapping, scrolling, keys and interruptions. The tracker under test notes
 * each of its calls with the point it was given, and the tests compare those notes in order. Much
 * of the rest is about ownership: who holds the tracker, and that tracking mode, the busy cursor
 * and the modal cursors are restored exactly once. The last two tests cover page item focus and
 * the list owned by the resize data.
 */
#include "core/events/KeyFocusHandler.h"
#include "platform/host/PageItemFocus.h"
#include "standin/host/Documents.h"
#include "standin/host/KeyFocusManager.h"
#include "tests/tools/tracking/DragTest.h"
#include "tools/pointer/PageItemFocus.h"
#include "tools/tracking/CResizeTrackerData.h"
#include "tools/tracking/CTracker.h"

namespace {

struct NotingTracker : CTracker {
    NotingTracker(ILXUnknown* boss, DragTest* test) : CTracker(boss), test(test) { test->tracker = this; }

    bool16 DoBeginTracking(IEvent*) override
    {
        test->Note("begin", fStartPoint);
        NotifyBeginTracking(fStartPoint);
        // The note and the notification come first, so a refused begin is heard like any other.
        return !refuses;
    }

    void ContinueTracking(const LXPoint& point, bool16 moved) override
    {
        // A step at an unchanged point is noted as "rest"; keys, timers and the release cause such
        // steps.
        test->Note(moved ? "move" : "rest", point);
        NotifyContinueTracking(fStartPoint, point, IDynamicTrackerData::kPositionEffect);
    }

    bool16 DoEndTracking(IEvent*) override
    {
        test->Note("end", fCurrentPoint);
        return true;
    }

    using CTracker::DeactivatePageItem;
    using CTracker::PasteboardToGlobal;

    DragTest* test;
    bool refuses = false;
};

struct Tracker : DragTest {
    Tracker() { UseTracker<NotingTracker>(); }

    // The tracker is not started and belongs to the returned pointer, so dropping that pointer
    // destroys it unless a drag holds it too.
    InterfacePtr<NotingTracker> MakeTracker() { return Hold(As<NotingTracker>(QueryToolTracker(layout.view))); }

    KSEvent press{IEvent::kLButtonDn};
};

TEST_F(Tracker, FollowsADragOnThePasteboardAndTellsTheDocumentWhenItIsOver)
{
    Listener document{layout.document, ITracker::kIID};
    // The flag is set before the press so that the begin is logged, and it is cleared below
    // because it would outlast this test on the thread.
    VDThreading::PublicThreadLocalStorageSet(tl_DiagnosticLog, true);
    layout.Zoom(2);

    user.Press(At(10, 20));
    // A reference into the tracker's own data, so it must not be read after the release has
    // destroyed the tracker.
    const auto& report = As<DynamicTrackerData>(tracker.Get())->report;
    EXPECT_EQ(report.effect, 0xF);
    EXPECT_TRUE(IsInTrackingMode() && The<Tracking>().isTracking);
    EXPECT_FALSE(CmdUtils::IsBusyCursorEnabled());
    EXPECT_EQ(As<NotingTracker>(tracker.Get())->PasteboardToGlobal({10, 20}), LXPoint{At(10, 20).globalPoint});

    user.MoveTo(At(30, 25));
    // The begin reports 0xF; the step passes kPositionEffect, and the report changes to 3.
    EXPECT_EQ(report.effect, 3);
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("begin (10, 20)", "move (30, 25)", "rest (30, 25)", "end (30, 25)"));
    EXPECT_THAT(document.Take(), ElementsAre(kTrackingEndedMsg));
    EXPECT_THAT(The<Tracking>().log, ElementsAre(DiagLogHookUtils::kBegin, DiagLogHookUtils::kEnd));
    VDThreading::PublicThreadLocalStorageSet(tl_DiagnosticLog, false);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, SnapsToAGuideShowsThatAndAdjustsTheOtherCoordinate)
{
    struct Tens : CLXUnknown<IPointAdjuster> {
        using CLXUnknown::CLXUnknown;
        LXReal Adjust(LXReal coordinate, LXReal) const override { return std::round(coordinate / 10) * 10; }
    };
    Put<Tens>(layout.view, kFirstAdjusterIID);
    Put<Tens>(layout.view, kSecondAdjusterIID);
    AddGuide(layout.layer, {105, 0, 105, 800});
    Peek<ISnapTo>(layout.spread)->EnableSnap(true);
    const auto showsSnap = [] { return (The<Cursors>().Current().id & kSnappedCursorBit) != 0; };

    // No guide is near, so both coordinates go to the nearest ten: 12 becomes 10 and 27 becomes
    // 30.
    user.Press(At(12, 27));
    EXPECT_FALSE(showsSnap());
    // The guide at 105 takes the horizontal coordinate, which is then not rounded to 100. The
    // other is still adjusted, from 42 to 40.
    user.MoveTo(At(103, 42));
    EXPECT_TRUE(showsSnap());
    user.MoveTo(At(122, 42));
    EXPECT_FALSE(showsSnap());
    EXPECT_THAT(Heard(), ElementsAre("begin (10, 30)", "move (105, 40)", "move (120, 40)"));
    user.Release();
}

TEST_F(Tracker, ScrollsTheViewWhileThePointerIsOutsideIt)
{
    user.Press(At(100, 100));
    user.MoveTo(At(410, 100));
    // The view scrolls by 10 before the point is worked out, so 410 is heard as 420.
    EXPECT_THAT(Heard(), ElementsAre("begin (100, 100)", "move (420, 100)"));
    EXPECT_EQ(layout.panorama->GetScrollOffset_neg(), LXPoint(-10, 0));

    user.Wait(1000);
    EXPECT_LT(layout.panorama->GetScrollOffset_neg().x, -100) << "it goes on while the pointer rests";
    user.Release();
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, KeysAreNotedAndRepeatTheStep)
{
    user.Press(At(10, 10));
    const ITrackerKeyData* lastKey = Peek<ITrackerKeyData>(tracker.Get());
    // Drops the note of the begin, so the counts below cover the keys alone.
    Heard();

    user.KeyDown(kVirtualLeftArrowKey);
    user.KeyDown(kVirtualUpArrowKey);
    EXPECT_EQ(lastKey->Get(), kVirtualUpArrowKey);
    EXPECT_EQ(Heard().size(), 2u);
    user.KeyUp(kVirtualLeftArrowKey);
    EXPECT_THAT(Heard(), IsEmpty()) << "another arrow is still held";
    user.KeyUp(kVirtualUpArrowKey);
    EXPECT_THAT(Heard(), ElementsAre("rest (10, 10)"));

    user.Key(VirtualKeyOf(U'a'));
    EXPECT_EQ(Heard().size(), 3u) << "down, the character, and up";

    KSEvent escape{ksaui::ui::UI_KeyboardEvent{ksaui::ui::UI_KeyboardEvent::kKeyDown, kVirtualEscapeKey}};
    escape.SetSystemHandled(true);
    EXPECT_TRUE(The<Dispatcher>().OfferToStack(&escape));
    EXPECT_EQ(lastKey->Get(), kVirtualNullKey) << "a key that has been handled neither counts nor aborts";

    KSEvent wheel{IEvent::kMouseWheel};
    EXPECT_TRUE(The<Dispatcher>().OfferToStack(&wheel));
    user.RightClick(At(15, 10));
    // The wheel event was claimed without a step, so the first note is that of the right click,
    // which ends the drag.
    EXPECT_THAT(Heard(), ElementsAre("move (15, 10)", "end (15, 10)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, OneThatStaysEnabledBeginsAgainOnAPressInItsView)
{
    user.Press(At(10, 10));
    // Called directly, this ends the drag but leaves the tracker in place, ready for another
    // press.
    tracker.Get()->EndTracking(&press);
    user.Release();
    Heard();

    // This place is outside the view, so the waiting tracker must not begin.
    user.Click(At(450, 10));
    EXPECT_THAT(Heard(), IsEmpty());
    user.Click(At(20, 20));
    EXPECT_THAT(Heard(), ElementsAre("begin (20, 20)", "rest (20, 20)", "end (20, 20)"));
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, ABeginAfterARefusedOneStillRestoresTheBusyCursor)
{
    auto refusing = MakeTracker();
    refusing->refuses = true;
    EXPECT_FALSE(refusing->BeginTracking(&press));
    EXPECT_FALSE(refusing->IsEnabled() || IsInTrackingMode());
    EXPECT_FALSE(refusing->BeginTracking(&press));
    // Two refused begins leave one modal cursor, not two, so a single clean-up is enough.
    EXPECT_EQ(The<Cursors>().modal.size(), 1u);

    // Drops the last reference; the tracker's destruction has to restore what the refused begins
    // changed.
    refusing = nullptr;
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, AnInterruptionOutsideADragReleasesNothing)
{
    const auto idle = MakeTracker();
    Peek<IEventHandler>(idle)->Suspend(&press);
    Peek<IEventHandler>(idle)->Deactivate(&press);
    ErrorUtils::LXSetGlobalErrorCode(kFailure);
    Peek<IEventHandler>(idle)->MouseDrag(&press);
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    // During a drag these calls would give up the drag's reference. Here the test's own is the
    // sole one, and it must still be there.
    EXPECT_EQ(ReferenceCount(idle), 1);
}

TEST_F(Tracker, ACopyTakesNothingOverFromARunningDrag)
{
    user.Press(At(10, 10));
    // The copy is destroyed at once, and its destructor must not end the tracking of the original.
    // The copy constructor does not register with the fixture, so tracker still points to the
    // original.
    std::make_unique<NotingTracker>(*As<NotingTracker>(tracker.Get())).reset();
    EXPECT_TRUE(IsInTrackingMode());
    EXPECT_FALSE(CmdUtils::IsBusyCursorEnabled());

    Heard();
    user.Wait(250);
    EXPECT_THAT(Heard(), ElementsAre("rest (10, 10)")) << "the mouse timer still runs";
    user.Release();
    ExpectNothingLeftOfTheDrag();
}

TEST_F(Tracker, RunsWithoutAViewOrADocument)
{
    auto bare = MakeTracker();
    bare->SetupTracker(nullptr);
    CloseDocument(layout.document);
    ASSERT_TRUE(BeginDrag(Hold<ITracker>(bare), &press));
    // From here the drag alone holds the tracker, which is why it must be gone after the end.
    bare = nullptr;

    user.Press(POINT{7, 8});
    // Without a view the points stay as they are on the screen: (7, 8) is heard unchanged. The
    // press during the running drag ends it.
    EXPECT_THAT(Heard(), ElementsAre("begin (0, 0)", "move (7, 8)", "end (7, 8)"));
    EXPECT_EQ(tracker.Get(), nullptr);
}

TEST_F(Tracker, RevokesThePageItemFocusOfTheHolderOfKeyFocus)
{
    const IControlView* field = ShowInWindow({.boss = kEditBoxBoss, .frame = {0, 0, 80, 20}});
    IPageItemFocus* focus = Put<PageItemFocus>(field);
    focus->GrantPageItemFocus();
    // The field keeps its page item focus but loses key focus, and so must be left alone by the
    // first call.
    ClearKeyFocusIfHeldBy(Peek<IEventHandler>(field));
    NotingTracker::DeactivatePageItem();
    EXPECT_TRUE(focus->IsPageItemFocused());

    RequestKeyFocusFor(field);
    NotingTracker::DeactivatePageItem();
    EXPECT_FALSE(focus->IsPageItemFocused());
}

TEST(ResizeTrackerData, OwnsItsListAndACopyHasItsOwn)
{
    CResizeTrackerData data{nullptr};
    // The data takes over the list made here, so the test does not delete it.
    data.Set(new UIDList{nullptr, {UID{1}}}, {0, 4}, /*hideOriginal=*/true);
    data.Set(new UIDList{nullptr, {UID{2}}}, {0, 5}, /*hideOriginal=*/true);
    // The data gets back the list it already owns and must not delete it while storing it.
    data.Set(data.GetItemList(), {0, 6}, /*hideOriginal=*/false);

    const CResizeTrackerData copy{data};
    // A shared list would be deleted twice, once by each object.
    EXPECT_NE(copy.GetItemList(), data.GetItemList());
    EXPECT_THAT(*copy.GetItemList(), ElementsAre(UID{2}));
    EXPECT_EQ(copy.GetHandleID().point, 6);
    EXPECT_FALSE(copy.GetHideOriginal());
}

} // namespace
