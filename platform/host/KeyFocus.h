#pragma once

#include "platform/host/Events.h"

class IWindow;

/// The application's record of the one handler that gets the keys. It holds no reference to it.
/// With askHolder, a handler that is not willing to give key focus up keeps it, and the answer is false.
class IKeyFocusManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10B};

    virtual bool16 RequestKeyFocus(IEventHandler* handler, bool16 askHolder) = 0;
    virtual bool16 ClearKeyFocus(bool16 askHolder) = 0;
    virtual IEventHandler* GetKeyFocusHandler() const = 0;
    /// Asks the holder whether it is willing to give key focus up. True when there is none.
    virtual bool16 CanGiveUpKeyFocus() = 0;
    /// Notes the handler in a palette that key focus is leaving, so that the user can send it back there.
    virtual void RememberPaletteFocus(IEventHandler* handler) = 0;
    /// As ClearKeyFocus, but only if the holder is inside the window.
    virtual bool16 ClearKeyFocusIn(IWindow* window, bool16 askHolder) = 0;
};

/// Moves key focus among the widgets of one panel. No handler that it answers is counted.
class IKeyFocusHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x627};

    /// Where key focus should go when the panel appears.
    virtual IEventHandler* GetFirstTargetEventHandler() = 0;
    /// The neighbour of the current target in tab order.
    virtual IEventHandler* GetNextTargetEventHandler(bool16 forward) = 0;
    virtual IEventHandler* GetCurrentTargetEventHandler() = 0;
    /// Gives the handler key focus, or with null gives it up. False when the holder refuses.
    virtual bool16 SetCurrentTargetEventHandler(IEventHandler* handler, bool16 askHolder) = 0;
    /// Only records the current target; key focus stays where it is.
    virtual void SetTargetEventHandler(IEventHandler* handler) = 0;
};

/// Marks a compound widget that passes key focus to its kCompoundFocusWidgetID.
inline constexpr LXIID kFocusRedirectMarkerIID{0x632};
/// Marks an edit widget that is made of the two inner widgets below.
inline constexpr LXIID kCompoundEditMarkerIID{0x643};
/// Marks a panel that is as good a first target as an edit box.
inline constexpr LXIID kFirstTargetMarkerIID{0x6CB};
/// Marks a window that may be left without key focus.
inline constexpr LXIID kClearsFocusMarkerIID{0x16439};

/// The inner widget of a compound widget, such as a combo box, in which the user types.
inline constexpr WidgetID kCompoundEditWidgetID{0x60D};
/// The inner widget that takes key focus for a compound widget.
inline constexpr WidgetID kCompoundFocusWidgetID{0x60E};
