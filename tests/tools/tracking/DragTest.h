#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/layout/PageItems.h"
#include "sample/layout/Layout.h"
#include "standin/host/Commands.h"
#include "standin/host/Cursors.h"
#include "standin/host/DataBase.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/Session.h"
#include "standin/host/text/Story.h"
#include "tests/support/HostTest.h"

/// Drags in a layout window. The test's tracker notes what it hears, and may outlive no drag.
class DragTest : public HostTest {
public:
    void Note(const std::string& what, const LXPoint& point)
    {
        fHeard.Note(what + " " + testing::PrintToString(point));
    }

    WeakPtr<ITracker> tracker;
    /// Runs inside each step.
    std::function<void()> onStep;

protected:
    /// The tracker is made from its boss and this fixture, on a boss like that of the class given.
    template <class Tracker>
    BossClass& UseTracker(ClassID like = kTrackerBoss)
    {
        DragWith(kTestTrackerBoss);
        return DefineBoss(kTestTrackerBoss).Like(like).template With<Tracker>(ITracker::kIID, this);
    }

    Place At(LXReal x, LXReal y) const { return {layout.view, {x, y}}; }
    std::vector<std::string> Heard() { return fHeard.Take(); }

    /// The items on the layer, and the last of them.
    int32 ItemCount() const { return LengthOf(layout.layer->Children()); }
    const Node* Newest() const { return layout.layer->Children().back().Get(); }

    /// Puts text into the story of a text frame.
    static void Insert(const Node* textFrame, const WideString& text)
    {
        const UIDRef story = Peek<IUIDData>(Peek<IHierarchy>(textFrame)->QueryChild(0))->Get();
        As<Story>(Instantiate<ITextModel>(story))->Insert(0, text);
    }

    bool IsInTrackingMode() const
    {
        return static_cast<DataBase*>(GetDataBase(layout.document))->IsInTrackingMode();
    }

    void ExpectNothingLeftOfTheDrag()
    {
        EXPECT_EQ(tracker.Get(), nullptr);
        EXPECT_EQ(The<Dispatcher>().StackDepth(), 0);
        EXPECT_THAT(The<Cursors>().modal, IsEmpty());
        EXPECT_TRUE(CmdUtils::IsBusyCursorEnabled());
        EXPECT_FALSE(IsInTrackingMode());
        EXPECT_FALSE(The<Tracking>().isTracking);
        EXPECT_FALSE(As<LayoutUtils>(Utilities())->AreUpdatesDisabled());
    }

    LayoutWindow layout;

private:
    static constexpr ClassID kTestTrackerBoss = ClassID::Named("TestTrackerBoss");

    Diary fHeard;
};
