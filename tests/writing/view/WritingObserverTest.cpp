/*
 * Checks how a story view reacts to what it observes: edits recompose its lines in idle time, a
 * changed text check clears marked text, and the compose task redraws the view. It also counts the
 * observer's attachments to the story, the session and the document, to show that attaching and
 * detaching balance. A last test fixes the order in which a widget tree is searched.
 */
#include "platform/host/text/TextEditing.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/windows/ScrolledView.h"
#include "sample/writing/Stories.h"
#include "standin/host/Subject.h"
#include "standin/host/text/Story.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"
#include "windows/panorama/PanoramaUtils.h"
#include "writing/view/BaseComposeTask.h"

namespace {

/// The attachments of the view's own observer, of all kinds.
struct Attachments {
    int32 story;
    int32 session;
    int32 sessionObject;
    int32 document;

    bool operator==(const Attachments&) const = default;
};

class WritingObserver : public HostTest {
protected:
    // Looks at the first story alone, which the window still hands out after the document's list
    // has lost it.
    Attachments Count() const
    {
        ISession* session = GetExecutionContextSession();
        return {CountAttachments(window.StoryAt(0)), CountAttachments(session),
                CountAttachments(session->GetSessionObject()), CountAttachments(window.document)};
    }

    StoryWindow window{{"hello world", "more"}};
    IObserver* observer = Peek<IObserver>(window.view);
};

TEST_F(WritingObserver, AnEditOfTheStoryRecomposesInIdleTime)
{
    user.Idle();
    const int32 composed = window.lines->GetCompositionCount();
    window.StoryAt(0)->Insert(0, "oh, ");
    // The edit alone composes nothing. One idle time then composes once.
    EXPECT_EQ(window.lines->GetCompositionCount(), composed);
    user.Idle();
    EXPECT_EQ(window.lines->GetCompositionCount(), composed + 1);
    // The 4 characters of "oh, " and the 11 of "hello world" make 15. The line is read without
    // composing, so the length comes from the idle time.
    EXPECT_EQ(window.lines->GetLineDescription(0, 0, /*compose=*/false).length, 15);
}

TEST_F(WritingObserver, AttachesOnceAndDetachesFromEveryStoryItHasHeard)
{
    // Detaches first, so that the baseline holds only what others have attached, and the
    // differences below belong to this observer.
    observer->AutoDetach();
    const Attachments none = Count();
    observer->AutoAttach();
    const Attachments once = Count();
    EXPECT_EQ(once.story - none.story, 11) << "ten protocols, one of them both regular and lazy";
    EXPECT_EQ(once.session - none.session, 1);
    EXPECT_EQ(once.sessionObject - none.sessionObject, 7);
    EXPECT_EQ(once.document - none.document, 2);
    observer->AutoAttach();
    // A second attach without a detach between them adds nothing.
    EXPECT_EQ(Count(), once);

    // The story leaves the document, and so the widget, while the observer hears it.
    auto& listed = As<StoryList>(window.document)->stories;
    // With the story gone from the list, the observer can detach from it only if it remembers
    // where it has attached.
    listed.erase(listed.begin());
    observer->AutoDetach();
    EXPECT_EQ(Count(), none);
    observer->AutoAttach();
    EXPECT_EQ(CountAttachments(window.StoryAt(0)), none.story);
}

TEST_F(WritingObserver, MarkedTextThatTheSessionNoLongerAcceptsIsCleared)
{
    struct RefusingCheck : CLXUnknown<ISessionTextCheck> {
        using CLXUnknown::CLXUnknown;

        // Refuses marked text and nothing else, so other checks of the session still pass.
        bool16 AcceptsText(const WideString&, uint32 flags) const override { return flags != kMarkedTextCheck; }
    };
    Put<RefusingCheck>(GetExecutionContextSession());
    // Set on the lines directly. The refusal takes effect only with the broadcast that follows.
    window.lines->SetMarkText("ka", /*invalidate=*/false);
    Broadcast(GetExecutionContextSession(), kSessionTextCheckChangedMsg, ISessionTextCheck::kIID);
    EXPECT_TRUE(window.lines->GetMarkText(0).IsEmpty());
}

TEST_F(WritingObserver, TheComposeTaskRedrawsOnlyAnEnabledView)
{
    IIdleTask* task = Peek<IIdleTask>(QueryEnclosing<IWindow>(window.view));
    EXPECT_STREQ(task->TaskName(), "ComposeTask");
    const auto invalid = [&] { return LXRect{GetRegionBounds(SurfaceOf(window.view).GetInvalidRegion())}; };

    // Idling first empties the invalid region, so what is found afterwards comes from the task.
    user.Idle();
    // The answer is the same for an enabled and a disabled view: the task asks for no further run.
    EXPECT_EQ(task->RunTask(0, nullptr), IIdleTask::kEndOfTime);
    EXPECT_EQ(invalid(), window.view->GetLocalFrame());

    window.view->Disable();
    user.Idle();
    EXPECT_EQ(task->RunTask(0, nullptr), IIdleTask::kEndOfTime);
    EXPECT_TRUE(invalid().IsEmpty());
}

using WidgetTree = HostTest;

TEST_F(WidgetTree, IsSearchedForAnInterfaceEachChildBeforeThoseBelowIt)
{
    const auto root = Build({.boss = kPanelBoss,
                             .children = {{.boss = kPanelBoss, .children = {{kChartBoss, WidgetID{1}}}},
                                          {kChartBoss, WidgetID{2}}}});
    const auto found = FindInterfaceInWidgetTree(root, IPanorama::kIID);
    // The chart inside the first child is found ahead of the second child, although that one lies
    // nearer the root. The search therefore goes down through one child before it turns to the
    // next.
    EXPECT_EQ(found.Get(), Peek<ILXUnknown>(FindDescendant(root, WidgetID{1}), IPanorama::kIID));
    EXPECT_EQ(FindInterfaceInWidgetTree(root, ITextLines::kIID), nullptr);
}

} // namespace
