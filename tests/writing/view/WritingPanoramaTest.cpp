/*
 * Checks how a writing view scrolls: its bounds, whole steps, automatic scrolling, and the sibling
 * view that follows it downwards. One fixture uses a view without lines, the other a story view of
 * 40 lines with an event handler that starts a plain drag. Both put the view and its sibling in an
 * inner panel, where they are found by their widget IDs. The offsets with the suffix _neg are
 * negative: scrolled down by 12 reads as -12.
 */
#include "core/events/CEventHandler.h"
#include "platform/host/text/GalleyData.h"
#include "platform/host/tracking/Tracker.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Views.h"
#include "sample/layout/Layout.h"
#include "sample/windows/ScrolledView.h"
#include "sample/writing/Stories.h"
#include "standin/host/Documents.h"
#include "standin/host/dragdrop/DragController.h"
#include "standin/host/text/StoryView.h"
#include "tests/support/HostTest.h"
#include "tools/tracking/CTracker.h"
#include "writing/view/CWritingPanorama.h"

namespace {

constexpr ClassID kWritingViewBoss = ClassID::Named("WritingViewBoss");

/// A 200 by 120 view without lines beside a view that follows it, in a panel within a panel.
struct WritingPanorama : HostTest {
    // Answers true merely so that it can initialise a member.
    static bool DefineView()
    {
        DefineBoss(kWritingViewBoss)
            .Like(kWidgetBoss)
            .With<KSControlView>()
            .With<CWritingPanorama>(IPanorama::kIID, /*pushTransform=*/true)
            .With<StoryViewModel>();
        return true;
    }

    // Stands before the root, since members are initialised in order and the widgets can be built
    // only once their boss is defined.
    bool defined = DefineView();
    IControlView* root =
        ShowInWindow({.boss = kPanelBoss,
                      .frame = {0, 0, 300, 120},
                      .children = {{.boss = kPanelBoss,
                                    .frame = {0, 0, 300, 120},
                                    .children = {{kWritingViewBoss, kStoryTextWidgetID, {0, 0, 200, 120}},
                                                 {kChartBoss, kStorySiblingWidgetID, {200, 0, 300, 120}}}}}});
    IPanorama* panorama = Peek<IPanorama>(FindDescendant(root, kStoryTextWidgetID));
    IPanorama* sibling = Peek<IPanorama>(FindDescendant(root, kStorySiblingWidgetID));
};

TEST_F(WritingPanorama, WithoutLinesReachesFiftyThousandDown)
{
    EXPECT_EQ(panorama->GetBounds(), LXRect(0, 0, 10000, 50000));
    EXPECT_EQ(panorama->GetXScaleFactor(), 1);
    // Scaling is accepted but changes nothing, as the factor stays 1.
    panorama->ScalePanorama(2, 2);
    EXPECT_EQ(panorama->GetYScaleFactor(), 1);
}

TEST_F(WritingPanorama, ScrollsDownByWholeUnitsAndTakesItsSiblingAlong)
{
    // The sideways 30 is ignored and 12.7 is cut to 12.
    EXPECT_EQ(panorama->ScrollBy({30, 12.7}), LXPoint(0, 12));
    EXPECT_EQ(panorama->GetScrollOffset_neg(), LXPoint(0, -12));
    EXPECT_EQ(sibling->GetScrollOffset_neg(), LXPoint(0, -12));

    EXPECT_EQ(panorama->ScrollBy({0, -40}), LXPoint(0, -12)) << "no higher than the top";
    // Unlike ScrollBy, this moves sideways too. Fractions are cut towards zero, so -5.5 becomes
    // -5, and the sibling takes over only the vertical part.
    panorama->ScrollTo_neg({-5.5, -30.8});
    EXPECT_EQ(panorama->GetScrollOffset_neg(), LXPoint(-5, -30));
    EXPECT_EQ(sibling->GetScrollOffset_neg(), LXPoint(0, -30));
}

TEST_F(WritingPanorama, AutoScrollsByALineOrSevenBeyondThePointer)
{
    // The step is the distance past the edge and a line of 12, or seven lines sideways: 130 lies
    // 10 below the view of 120, giving 22, and 210 lies 10 to the right of 200, giving 10 + 84 =
    // 94. There is no step above the top or past the content's width of 10000.
    const struct {
        LXPoint point;
        LXPoint step;
    } cases[] = {
        {{100, 60}, {0, 0}},  {{100, 130}, {0, 22}}, {{100, -5}, {0, 0}},
        {{210, 60}, {94, 0}}, {{10020, 60}, {0, 0}},
    };
    for (const auto& [point, step] : cases)
        EXPECT_EQ(panorama->GetAutoScrollDelta(point), step) << testing::PrintToString(point);

    As<DragController>(QuerySessionService<IDragDropController>())->usesAutoScrollInsets = true;
    // Still 10 short of the edge, so the step is -10 + 12 = 2.
    EXPECT_EQ(panorama->GetAutoScrollDelta({100, 110}), LXPoint(0, 2)) << "twelve units early";
    FindDescendant(root, kStoryTextWidgetID)->SetFrame({0, 0, 50, 120});
    // Seven lines would be 84, more than the width of 50, so the step is 10 + 50 = 60.
    EXPECT_EQ(panorama->GetAutoScrollDelta({60, 60}), LXPoint(60, 0)) << "no more than the view's width";
}

TEST_F(WritingPanorama, IsNeverItsOwnSibling)
{
    IControlView* alone = ShowInWindow(
        {.boss = kPanelBoss,
         .frame = {0, 0, 200, 120},
         .children = {{.boss = kPanelBoss,
                       .frame = {0, 0, 200, 120},
                       .children = {{kWritingViewBoss, kStorySiblingWidgetID, {0, 0, 200, 120}}}}}});
    // The view carries the sibling's widget ID itself, so a search for the sibling comes upon the
    // view that is scrolling. The scroll must not be passed on to it.
    IPanorama* itself = Peek<IPanorama>(FindDescendant(alone, kStorySiblingWidgetID));
    EXPECT_EQ(itself->ScrollBy({0, 12}), LXPoint(0, 12));
    itself->ScrollTo_neg({0, -30});
    EXPECT_EQ(itself->GetScrollOffset_neg(), LXPoint(0, -30));
}

TEST_F(WritingPanorama, FitsByDrawingAgainAtTheScaleOfOne)
{
    Listener heard{FindDescendant(root, kStoryTextWidgetID), IPanorama::kIID};
    panorama->FitInView();
    // The message of a scale change is sent although the scale stays at 1, and that makes the view
    // draw again.
    EXPECT_THAT(heard.Take(), ElementsAre(kScaledToMsg));
    EXPECT_EQ(panorama->GetScrollOffset_neg(), kZeroPoint);
}

constexpr ClassID kPlainDragBoss = ClassID::Named("PlainDragBoss");

/// Begins a drag that only scrolls.
struct PressDrags : CEventHandler {
    using CEventHandler::CEventHandler;

    bool16 LButtonDn(IEvent* event) override
    {
        auto tracker = CreateObject<ITracker>(kPlainDragBoss);
        // The view is taken from the handler's own boss, so the handler has to be put on the view
        // that is to scroll.
        tracker->SetupTracker(InterfacePtr<IControlView>{this});
        return BeginDrag(std::move(tracker), event);
    }
};

/// A story view of 40 lines, 200 by 120, beside a view that follows it.
struct StoryViewPanorama : HostTest {
    StoryViewPanorama()
    {
        DefineBoss(kPlainDragBoss).Like(kTrackerBoss).With<CTracker>(ITracker::kIID);
        auto view = Build({kStoryViewBoss, kStoryTextWidgetID, {0, 0, 200, 120}});
        Put<PressDrags>(view, IEventHandler::kIID);
        // 39 returns separate 40 paragraphs, the last of them empty.
        ShowStories(view, {NewStory(GetDataBase(NewDocument()), WideString{std::string(39, '\r')})});
        root = ShowInWindow(
            {.boss = kPanelBoss,
             .frame = {0, 0, 300, 120},
             .children = {
                 {.boss = kPanelBoss,
                  .frame = {0, 0, 300, 120},
                  .setUp = [&](IControlView* panel) { Peek<IPanelControlData>(panel)->AddWidget(view); },
                  .children = {{kChartBoss, kStorySiblingWidgetID, {200, 0, 300, 120}}}}}});
        story = view;
    }

    // Turns the negative offset into the content's point at the view's top left corner.
    LXPoint TopLeftOf(const IPanorama* shown) const { return -shown->GetScrollOffset_neg(); }

    IControlView* root;
    IControlView* story;
    IPanorama* panorama = nullptr;
    IPanorama* sibling = nullptr;
};

TEST_F(StoryViewPanorama, ReachesTheLastLineAndNoFurther)
{
    panorama = Peek<IPanorama>(story);
    EXPECT_EQ(panorama->GetBounds(), LXRect(0, 0, 10000, 644));
    // Goes to 700, past the end at 644, because ScrollTo_neg does not stop there. From there a
    // step down does nothing, and a step up of 30 becomes 56, which leads back to 644.
    panorama->ScrollTo_neg({0, -700});
    EXPECT_EQ(panorama->ScrollBy({0, 30}), LXPoint(0, 0)) << "past the bottom";
    EXPECT_EQ(panorama->ScrollBy({0, -30}), LXPoint(0, -56)) << "up, and no further than to the last line";
}

TEST_F(StoryViewPanorama, ADragHeldBelowTheViewScrollsItAndItsSiblingByLinesUntilTheEnd)
{
    panorama = Peek<IPanorama>(story);
    sibling = Peek<IPanorama>(FindDescendant(root, kStorySiblingWidgetID));
    user.Press({story, {50, 50}});
    user.MoveTo({story, {50, 124}});
    // The pointer is 4 below the view of 120, and a line of this story counts 16.
    EXPECT_EQ(TopLeftOf(panorama), LXPoint(0, 20)) << "four units past the edge, and a line";
    EXPECT_EQ(TopLeftOf(sibling), LXPoint(0, 20));

    // The pointer rests while the time passes. Steps of 20 lead to 640 and would then lead to 660,
    // but the scroll ends at 644.
    user.Wait(5000);
    EXPECT_EQ(TopLeftOf(panorama), LXPoint(0, 644));
    EXPECT_EQ(TopLeftOf(sibling), LXPoint(0, 644));
    user.Release();
}

} // namespace
