/*
 * Puts an event handler and a page item focus on one panel widget and checks which events get
 * through to the handler. Clicks depend on the chosen tool; typed characters depend on whether the
 * focus is granted and not suspended. The recording handler keeps the event types it is given, and
 * a listener on the widget collects the messages that changes of focus send, in order.
 */
#include "platform/host/FocusObject.h"
#include "sample/tools/Tools.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/tracking/Tools.h"
#include "tests/support/HostTest.h"
#include "tools/pointer/PageItemEventHandler.h"
#include "tools/pointer/PageItemFocus.h"

namespace {

struct RecordingEH : PageItemEventHandler {
    using PageItemEventHandler::PageItemEventHandler;

    bool16 CanHaveKeyFocus() const override { return true; }

    bool16 HandleEvent(IEvent* event) override
    {
        handled.push_back(event->GetType());
        return true;
    }

    std::vector<IEvent::EventType> handled;
};

struct OwnFocusObject : CLXUnknown<IFocusObjectSource> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryFocusObject() const override { return InterfacePtr<ILXUnknown>{this}; }
};

class PageItemWidget : public HostTest {
protected:
    PageItemWidget() { OpenToolBox(); }

    bool TakesKeys()
    {
        // Events left from earlier input are dropped first, so the count covers just this
        // character.
        handler->handled.clear();
        user.Type("a");
        return std::ranges::count(handler->handled, IEvent::kKeyCmd) > 0;
    }

    IControlView* widget = ShowInWindow({.boss = kPanelBoss, .frame = {0, 0, 50, 50}});
    RecordingEH* handler = Put<RecordingEH>(widget);
    IPageItemFocus* focus = Put<PageItemFocus>(widget);
};

TEST_F(PageItemWidget, TakesNoClickUnderTheSelectionTool)
{
    user.Click(widget);
    EXPECT_THAT(handler->handled, IsEmpty());

    ChooseTool(kTypeToolBoss);
    user.Click(widget);
    user.RightClick(widget);
    // The right click arrives as its release alone; its press is not handed to the handler.
    EXPECT_THAT(handler->handled, ElementsAre(IEvent::kLButtonDn, IEvent::kLButtonUp, IEvent::kRButtonUp));
}

TEST_F(PageItemWidget, TakesKeysOnlyWhileItsFocusIsGrantedAndNotSuspended)
{
    ChooseTool(kTypeToolBoss);
    Put<OwnFocusObject>(widget);
    Listener listener{widget, IPageItemFocus::kIID};
    EXPECT_FALSE(TakesKeys());

    focus->GrantPageItemFocus();
    // A second grant changes nothing, so a single activation message is expected below.
    focus->GrantPageItemFocus();
    EXPECT_TRUE(HasKeyFocus(widget));
    EXPECT_TRUE(TakesKeys());
    EXPECT_THAT(listener.Take(), ElementsAre(kPageItemActivatedMsg));

    handler->SuspendKeyFocus();
    EXPECT_FALSE(TakesKeys());
    handler->ResumeKeyFocus();
    EXPECT_TRUE(TakesKeys());
    // Resuming mirrors suspending: suspended, deactivated, then activated, resumed.
    EXPECT_THAT(listener.Take(), ElementsAre(kPageItemFocusSuspendedMsg, kPageItemDeactivatedMsg,
                                             kPageItemActivatedMsg, kPageItemFocusResumedMsg));

    focus->RevokePageItemFocus();
    focus->RevokePageItemFocus();
    // The focus is already revoked, so neither the second revoke nor this suspension may send a
    // message.
    focus->SuspendPageItemFocus(/*withKeyFocus=*/false);
    EXPECT_FALSE(TakesKeys());
    EXPECT_THAT(listener.Take(), ElementsAre(kPageItemDeactivatedMsg));
}

} // namespace
