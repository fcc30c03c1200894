/*
 * Takes pointer and keyboard events from the UI and finds who handles them. The node manager may
 * filter an event first, then the pushed handlers are asked, newest first, and then the widgets.
 * Keys go to the holder of key focus and, if it declines, to tab navigation or the text selection.
 * Pointer events go to the widget under the pointer and outward through its enclosing widgets,
 * except that a handler offered a press is remembered in fPressed and gets the drags and the
 * release that follow.
 */
#include "standin/host/Dispatcher.h"

#include "platform/host/KeyFocus.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/toolkit/tree/TreeView.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/host/text/TextSelection.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/NodeManager.h"

#include <ranges>

namespace standin {

namespace {

class EventDispatcher : public CLXUnknown<IEventDispatcher> {
public:
    using CLXUnknown::CLXUnknown;

    void Push(IEventHandler* handler, bool16 exclusive) override { The<Dispatcher>().Push(handler, exclusive); }
    bool16 Pop(IEventHandler* handler) override { return The<Dispatcher>().Pop(handler); }
};

bool IsKeyEvent(const IEvent* event)
{
    // Relies on the key event types standing next to one another in the enum.
    return event->GetType() >= IEvent::kKeyDown && event->GetType() <= IEvent::kKeyUp;
}

bool IsRelease(const IEvent* event)
{
    return event->GetType() >= IEvent::kLButtonUp && event->GetType() <= IEvent::kMButtonUp;
}

/// From the outermost widget inward.
bool OfferToPreChildHandlers(const IControlView* widget, IEvent* event)
{
    if (!widget)
        return false;
    // The recursion comes first, so in a window with a panel and a button the window is asked
    // first and the button last. Once one takes the event, the inner ones are not asked. A
    // disabled widget is passed over without stopping the rest.
    return OfferToPreChildHandlers(QueryEnclosing<IControlView>(widget), event) ||
           (widget->IsEnabled() && Send(Peek<IEventHandler>(widget, kPreChildEventHandlerIID), event));
}

bool MoveKeyFocusByTab(bool forward)
{
    IEventHandler* holder = KeyFocusHolder();
    // Without a holder, the front window decides where the focus starts.
    const auto focusHandler = holder ? QueryOwnOrEnclosing<IKeyFocusHandler>(holder)
                                     : InterfacePtr<IKeyFocusHandler>{The<Desktop>().FrontWindow()};
    if (!focusHandler)
        return false;

    // The search for the next target starts from the holder, so this has to come before
    // GetNextTargetEventHandler.
    focusHandler->SetTargetEventHandler(holder);
    if (IEventHandler* next = focusHandler->GetNextTargetEventHandler(forward))
        focusHandler->SetCurrentTargetEventHandler(next, /*askHolder=*/true);
    // The tab counts as handled even when there is no next target and the focus stays where it is.
    return true;
}

} // namespace

void Dispatcher::Dispatch(const ksaui::ui::UI_PointerEvent& pointerEvent)
{
    KSEvent event{pointerEvent};
    if (!The<NodeManager>().Filter(pointerEvent) && !OfferToStack(&event))
        DeliverToWidgets(&event);
    // Done here and not in DeliverPointerEvent, since the node manager or a pushed handler may
    // have taken the release before the widgets saw it.
    if (IsRelease(&event))
        fPressed = nullptr;
}

void Dispatcher::Dispatch(const ksaui::ui::UI_KeyboardEvent& keyboardEvent)
{
    KSEvent event{keyboardEvent};
    if (!The<NodeManager>().Filter(keyboardEvent) && !OfferToStack(&event))
        DeliverToWidgets(&event);
}

bool Dispatcher::OfferToStack(IEvent* event)
{
    // Handlers may push and pop while they are called. The copy keeps the loop valid and the
    // handlers alive, and one pushed meanwhile does not get this event.
    const std::vector<Pushed> stack = fStack;
    for (const auto& [handler, exclusive] : std::views::reverse(stack)) {
        // A handler that an earlier one has popped in the meantime must not be called any more.
        const bool isStillPushed =
            std::ranges::count(fStack, handler.Get(), [](auto& each) { return each.handler.Get(); });
        // An exclusive handler ends the search even when it declines, so neither older handlers
        // nor widgets get the event.
        if (isStillPushed && (Send(handler, event) || exclusive))
            return true;
    }
    return false;
}

bool Dispatcher::DeliverToWidgets(IEvent* event)
{
    return IsKeyEvent(event) ? DeliverKey(event) : DeliverPointerEvent(event);
}

void Dispatcher::Push(IEventHandler* handler, bool exclusive)
{
    fStack.push_back({Hold(handler), exclusive});
}

bool Dispatcher::Pop(IEventHandler* handler)
{
    // Searches from the newest entry, so of a handler pushed twice the later push goes first.
    // False means that it was not on the stack.
    for (auto each = fStack.end(); each != fStack.begin();) {
        if ((--each)->handler == handler) {
            // Keeps the handler until the entry is erased. If this was the last reference, the
            // handler ends when the stack is already in order.
            const Pushed popped = std::move(*each);
            fStack.erase(each);
            return true;
        }
    }
    return false;
}

void Dispatcher::CheckAtRest()
{
    if (!fStack.empty())
        NoteLeftover(std::to_string(fStack.size()) + " x pushed event handler");
    // The member is empty before the handlers are let go, so one that pops itself as it ends finds
    // nothing.
    std::exchange(fStack, {}).clear();
}

bool Dispatcher::DeliverKey(IEvent* event)
{
    // Send answers false for a null holder, so without key focus the key goes on to the steps
    // below.
    if (Send(KeyFocusHolder(), event))
        return true;

    const bool isTab = event->GetType() == IEvent::kKeyDown && event->GetVirtualKey() == kVirtualTabKey;
    if (!isTab)
        return HandleTextKey(event);

    // The tab character is not for the widget that the key leads to.
    RemoveNextKeyCmd();
    return MoveKeyFocusByTab(/*forward=*/!event->ShiftKeyDown());
}

bool Dispatcher::HandleTextKey(IEvent* event)
{
    const auto selection = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelectionManager();
    // A selection manager without ITextKeys leaves the key unhandled.
    const InterfacePtr<ITextKeys> keys{selection};
    return keys && keys->HandleKey(event);
}

bool Dispatcher::DeliverPointerEvent(IEvent* event)
{
    // The handler that has the press gets these wherever the pointer is, and its answer is final:
    // no other widget is asked.
    if (fPressed.Get() && (IsRelease(event) || event->GetType() == IEvent::kMouseDrag))
        return Send(fPressed.Get(), event);

    // Held, since a handler may close the widget while the event is still on its way outward.
    auto widget = Hold(The<Desktop>().WidgetAt(event->GetGlobalPoint()));
    NoteHovered(widget);
    if (OfferToPreChildHandlers(widget, event))
        return true;

    for (; widget; widget = QueryEnclosing<IControlView>(widget)) {
        const InterfacePtr<IEventHandler> handler{widget};
        // Just this widget is passed over; the ones around it are still asked.
        if (!handler || !widget->IsEnabled())
            continue;

        // Before the call, since a loop inside it may already take the release.
        if (IsPress(event))
            fPressed = handler.Get();
        if (Send(handler, event))
            return true;
    }
    // The loop has set fPressed to each handler it tried. As none took the press, the last one
    // must not get the drags.
    if (IsPress(event))
        fPressed = nullptr;
    return false;
}

void Dispatcher::NoteHovered(IControlView* widget)
{
    if (widget == fHovered.Get())
        return;

    KSEvent exit{IEvent::kMouseExit};
    // The new widget is stored before the old one hears of the exit, so a nested event does not
    // send the exit twice. A null widget means that the pointer is over none.
    Send(InterfacePtr<IEventHandler>{std::exchange(fHovered, widget).Get()}, &exit);
}

bool Send(IEventHandler* handler, IEvent* event)
{
    const CEventDispatcher::EHMethod method = CEventDispatcher::GetEHMethod(event->GetType());
    // Holds the handler during the call, which may drop the last other reference to it. A null
    // handler or an event type without a method counts as not handled.
    return handler && method && (Hold(handler).Get()->*method)(event);
}

bool IsPress(const IEvent* event)
{
    const IEvent::EventType type = event->GetType();
    // The second and later clicks of a series arrive under types of their own and count as presses
    // too, so they also set fPressed.
    return (type >= IEvent::kLButtonDn && type <= IEvent::kMButtonDn) ||
           (type >= IEvent::kDoubleClick && type <= IEvent::kQuintClick);
}

void InstallDispatcher()
{
    DefineBoss(kApplicationBoss).With<EventDispatcher>();
}

} // namespace standin

// Maps an event type to the IEventHandler method for it, through which Send makes its call. A type
// that is not listed gives null, which Send takes as not handled.
CEventDispatcher::EHMethod CEventDispatcher::GetEHMethod(IEvent::EventType type)
{
    switch (type) {
    case IEvent::kMouseMove: return &IEventHandler::MouseMove;
    case IEvent::kMouseExit: return &IEventHandler::MouseExit;
    case IEvent::kMouseDrag: return &IEventHandler::MouseDrag;
    case IEvent::kLButtonDn: return &IEventHandler::LButtonDn;
    case IEvent::kRButtonDn: return &IEventHandler::RButtonDn;
    case IEvent::kMButtonDn: return &IEventHandler::MButtonDn;
    case IEvent::kLButtonUp: return &IEventHandler::LButtonUp;
    case IEvent::kRButtonUp: return &IEventHandler::RButtonUp;
    case IEvent::kMButtonUp: return &IEventHandler::MButtonUp;
    case IEvent::kDoubleClick: return &IEventHandler::ButtonDblClk;
    case IEvent::kTripleClick: return &IEventHandler::ButtonTrplClk;
    case IEvent::kQuadClick: return &IEventHandler::ButtonQuadClk;
    case IEvent::kQuintClick: return &IEventHandler::ButtonQuintClk;
    case IEvent::kMouseWheel: return &IEventHandler::MouseWheel;
    case IEvent::kControlCmd: return &IEventHandler::ControlCmd;
    case IEvent::kKeyDown: return &IEventHandler::KeyDown;
    case IEvent::kKeyCmd: return &IEventHandler::KeyCmd;
    case IEvent::kKeyUp: return &IEventHandler::KeyUp;
    case IEvent::kActivate: return &IEventHandler::Activate;
    case IEvent::kDeactivate: return &IEventHandler::Deactivate;
    case IEvent::kSuspend: return &IEventHandler::Suspend;
    case IEvent::kResume: return &IEventHandler::Resume;
    case IEvent::kTablet: return &IEventHandler::TabletEvent;
    case IEvent::kGesture: return &IEventHandler::GestureEvent;
    case IEvent::kMultiTouch: return &IEventHandler::MultiTouchEvent;
    }
    return nullptr;
}
