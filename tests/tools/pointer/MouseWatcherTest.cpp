/*
 * Rests a simulated pointer on a layout window, an Info panel and empty screen, and checks two
 * watchers: one writes the pointer's place on the page into the X and Y fields, the other
 * highlights the page item underneath. Tests move through Rest, then read the fields through
 * Position or the highlights through Highlighted. The rollover watcher keeps its hit item in a
 * static member, so that is checked beside the highlights.
 */
#include "platform/toolkit/PanelControlData.h"
#include "sample/layout/Layout.h"
#include "sample/tools/Tools.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/layout/Picking.h"
#include "tests/support/HostTest.h"
#include "tools/pointer/PageItemRolloverMouseWatcher.h"

namespace {

struct CountsClearings : CMouseInfoEventWatcher {
    using CMouseInfoEventWatcher::CMouseInfoEventWatcher;

    void ClearOtherValues() override { ++clearings; }

    int32 clearings = 0;
};

class MouseWatcher : public HostTest {
protected:
    void Rest(Place place)
    {
        user.MoveTo(place);
        user.Idle();
    }

    std::vector<LXString> Position() const
    {
        return {TextOf(FindDescendant(info, kXFieldID)), TextOf(FindDescendant(info, kYFieldID))};
    }

    static const std::vector<UIDRef>& Highlighted() { return The<Rollovers>().highlighted; }

    LayoutWindow layout{{400, 400}, /*page=*/{100, 200, 400, 600}};
    Node* a = AddFrame(layout.layer, {110, 210, 170, 270});
    Node* b = AddFrame(layout.layer, {200, 210, 260, 270});
    IControlView* info = ShowInWindow(InfoPanel(), "Info", {600, 100});
};

TEST_F(MouseWatcher, ShowsThePlaceOnThePageAndKeepsItWhenThePointerLeaves)
{
    IControlView* widget = FindDescendant(info, kPositionWatcherID);
    // The watcher is exchanged while its widget is hidden, so the counting one is in place when
    // the widget is shown again.
    widget->Hide();
    const auto* watcher = Put<CountsClearings>(widget);
    widget->Show();

    Rest({layout.view, {150, 260}});
    // Places count from the page's corner at (100, 200): 150 - 100 = 50 and 260 - 200 = 60.
    EXPECT_THAT(Position(), ElementsAre("50", "60"));

    // With the button down, this place must not reach the fields, which would then read 200 and
    // 100.
    user.Press({layout.view, {300, 300}});
    user.Idle();
    user.Release();
    Rest(POINT{900, 900});
    Rest(POINT{910, 900});
    EXPECT_THAT(Position(), ElementsAre("50", "60"));
    // Two rests outside the window make one clearing, not two.
    EXPECT_EQ(watcher->clearings, 1);
}

TEST_F(MouseWatcher, OnlyTheItemUnderThePointerIsHighlighted)
{
    Rest({layout.view, {130, 230}});
    Rest({layout.view, {135, 230}});
    EXPECT_THAT(Highlighted(), ElementsAre(GetUIDRef(a)));
    Rest({layout.view, {220, 230}});
    EXPECT_THAT(Highlighted(), ElementsAre(GetUIDRef(b)));

    Rest(info);
    EXPECT_THAT(Highlighted(), IsEmpty());

    Rest({layout.view, {130, 230}});
    // Hiding the widget must drop the highlight without any pointer move.
    FindDescendant(info, kRolloverWatcherID)->Hide();
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, kInvalidUIDRef);
}

TEST_F(MouseWatcher, WithoutAFrontViewNothingIsErased)
{
    Rest({layout.view, {220, 230}});
    As<ActiveContext>(GetExecutionContextSession()->GetActiveContext())
        ->SetContextInterface(IControlView::kIID, nullptr);

    // The highlight stays for want of a view to erase it in, yet the hit item is forgotten.
    Rest(POINT{900, 900});
    EXPECT_THAT(Highlighted(), ElementsAre(GetUIDRef(b)));
    EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, kInvalidUIDRef);
}

TEST_F(MouseWatcher, ADeletedItemIsForgottenAndNotErased)
{
    Rest({layout.view, {220, 230}});
    const int32 erased = The<Rollovers>().eraseCount;
    const UIDRef deleted = GetUIDRef(b);
    b->RemoveFromParent();
    deleted.dataBase->DeleteUID(deleted.uid);

    Rest({layout.view, {300, 300}});
    EXPECT_EQ(The<Rollovers>().eraseCount, erased);
    EXPECT_EQ(PageItemRolloverMouseWatcher::fHitItemRef, kInvalidUIDRef);
}

} // namespace
