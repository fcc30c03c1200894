#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"
#include "platform/host/VirtualKey.h"

class IControlView;

/// One thing that the user did. It belongs to the caller, and is good for the call that it is passed to.
class IEvent {
public:
    enum EventType : int32 {
        kMouseMove = 1,
        kMouseExit = 2,
        kMouseDrag = 3,
        kLButtonDn = 4,
        kRButtonDn = 5,
        kMButtonDn = 6,
        kLButtonUp = 7,
        kRButtonUp = 8,
        kMButtonUp = 9,
        kDoubleClick = 10,
        kTripleClick = 11,
        kQuadClick = 12,
        kQuintClick = 13,
        kMouseWheel = 14,
        kControlCmd = 15,
        kKeyDown = 16,
        kKeyCmd = 17, ///< The character that a key typed; it follows the key's kKeyDown.
        kKeyUp = 18,
        kActivate = 19,
        kDeactivate = 20,
        kSuspend = 21,
        kResume = 22,
        kTablet = 23,
        kGesture = 24,
        kMultiTouch = 25,
    };

    virtual EventType GetType() const = 0;
    virtual POINT GetGlobalPoint() const = 0;
    /// In notches; positive is away from the user, and to the left.
    virtual LXPoint GetWheelDelta() const = 0;
    virtual VirtualKey GetVirtualKey() const = 0;
    /// One UTF-16 unit, or 0.
    virtual char16_t GetCharacter() const = 0;
    /// Whether a kKeyCmd follows this kKeyDown.
    virtual bool16 WillProduceKeyCmd() const = 0;
    virtual Modifiers GetModifiers() const = 0;

    /// Says that the system's own control is to do nothing more with the event.
    virtual void SetSystemHandled(bool16 handled) = 0;
    virtual bool16 IsHandled() const = 0;
    /// Says that the event is meant for whoever comes after this handler.
    virtual void SetPassedOn(bool16 passedOn) = 0;
    virtual bool16 IsPassedOn() const = 0;

    bool16 CmdKeyDown() const { return (GetModifiers() & kCommandModifier) != 0; }
    bool16 ShiftKeyDown() const { return (GetModifiers() & kShiftModifier) != 0; }
    bool16 OptionAltKeyDown() const { return (GetModifiers() & kOptionModifier) != 0; }
    bool16 ControlKeyDown() const { return (GetModifiers() & kControlModifier) != 0; }

protected:
    ~IEvent() = default;
};

/// Receives events. Each event operation answers true when it handled the event, false to pass it on.
class IEventHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x108};

    virtual bool16 Activate(IEvent* event) = 0;
    virtual bool16 Deactivate(IEvent* event) = 0;
    virtual bool16 Suspend(IEvent* event) = 0;
    virtual bool16 Resume(IEvent* event) = 0;
    virtual bool16 MouseMove(IEvent* event) = 0;
    virtual bool16 MouseExit(IEvent* event) = 0;
    virtual bool16 MouseDrag(IEvent* event) = 0;
    virtual bool16 LButtonDn(IEvent* event) = 0;
    virtual bool16 RButtonDn(IEvent* event) = 0;
    virtual bool16 MButtonDn(IEvent* event) = 0;
    virtual bool16 LButtonUp(IEvent* event) = 0;
    virtual bool16 RButtonUp(IEvent* event) = 0;
    virtual bool16 MButtonUp(IEvent* event) = 0;
    virtual bool16 ButtonDblClk(IEvent* event) = 0;
    virtual bool16 ButtonTrplClk(IEvent* event) = 0;
    virtual bool16 ButtonQuadClk(IEvent* event) = 0;
    virtual bool16 ButtonQuintClk(IEvent* event) = 0;
    virtual bool16 MouseWheel(IEvent* event) = 0;
    virtual bool16 TabletEvent(IEvent* event) = 0;
    virtual bool16 GestureEvent(IEvent* event) = 0;
    virtual bool16 MultiTouchEvent(IEvent* event) = 0;
    virtual bool16 ControlCmd(IEvent* event) = 0;
    virtual bool16 KeyDown(IEvent* event) = 0;
    virtual bool16 KeyCmd(IEvent* event) = 0;
    virtual bool16 KeyUp(IEvent* event) = 0;

    /// When key focus moves, the old holder hears PreGiveUp and PostGiveUp, then the new one PreGet and
    /// PostGet.
    virtual void PreGetKeyFocus() = 0;
    virtual void PostGetKeyFocus() = 0;
    virtual void PreGiveUpKeyFocus() = 0;
    virtual void PostGiveUpKeyFocus() = 0;
    virtual bool16 WillingToGiveUpKeyFocus() = 0;
    virtual bool16 SuspendKeyFocus() = 0;
    virtual bool16 ResumeKeyFocus() = 0;
    virtual bool16 CanHaveKeyFocus() const = 0;
    /// Whether the Tab key stops here.
    virtual bool16 WantsTabKeyFocus() const = 0;

    virtual void SetView(IControlView* view) = 0;
    virtual ~IEventHandler() = default;
};

/// The application's stack of handlers that see every event first, the latest on top.
class IEventDispatcher : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10A};

    /// The stack holds a reference. An exclusive handler also keeps the events that it doesn't handle.
    virtual void Push(IEventHandler* handler, bool16 exclusive = false) = 0;
    /// Takes the handler out, wherever it stands. Answers whether it was there.
    virtual bool16 Pop(IEventHandler* handler) = 0;
};

class CEventDispatcher {
public:
    using EHMethod = bool16 (IEventHandler::*)(IEvent*);

    /// The operation that receives events of the type, or null.
    static EHMethod GetEHMethod(IEvent::EventType type);
};

/// Drops the character that the key now going down is about to type.
void RemoveNextKeyCmd();

// The state of the keyboard and the mouse at this moment.
bool16 IsCommandKeyPressed();
bool16 IsShiftKeyPressed();
bool16 IsOptionAltKeyPressed();
bool16 IsControlKeyPressed();
bool16 IsSpaceKeyPressed();
bool16 IsVirtualKeyPressed(VirtualKey key);
bool16 IsMouseButtonReleased();
POINT GetGlobalMouseLocation();

inline bool16 IsMouseButtonDown()
{
    return !IsMouseButtonReleased();
}
