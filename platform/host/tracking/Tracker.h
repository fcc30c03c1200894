#pragma once

#include "platform/host/Events.h"
#include "platform/host/tracking/Snapping.h"

/// Follows one drag of the mouse from the press to the release.
///
/// Whoever has made a tracker sets it up and begins it. If that succeeds, the caller's reference becomes the
/// drag's, which the tracker's event handler releases when the drag is over; BeginDrag does all of that.
class ITracker : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x123};

    /// The snap and the context may be null.
    virtual void SetupTracker(IControlView* view, ISnapTo* snap = nullptr, IItemContext* context = nullptr) = 0;
    virtual InterfacePtr<IControlView> QueryControlView() const = 0;
    /// Whether the boss's event handler gets the application's events.
    virtual bool16 IsEnabled() = 0;
    virtual bool16 IsTracking() = 0;
    virtual void EnableTracking() = 0;
    virtual void DisableTracking() = 0;

    virtual bool16 BeginTracking(IEvent* event) = 0;
    virtual void HandleContinueTracking(POINT globalPoint) = 0;
    /// The point is on the pasteboard, snapped and adjusted.
    virtual void ContinueTracking(const LXPoint& point, bool16 moved) = 0;
    virtual bool16 EndTracking(IEvent* event) = 0;
    virtual void AbortTracking(IEvent* event) = 0;
    /// A timer has fired: the flag is that timer's, such as kHoldTimerFlag.
    virtual void TimerMessage(int32 flag) = 0;
};

/// Begins a tracker that has been set up, which may be null, and answers whether a drag is now running.
inline bool BeginDrag(InterfacePtr<ITracker> tracker, IEvent* press)
{
    if (!tracker)
        return false;
    if (tracker->BeginTracking(press)) {
        tracker->AddRef(); // For the tracker's event handler.
        return true;
    }
    if (tracker->IsEnabled())
        tracker->AbortTracking(press);
    return false;
}

/// Announced to a document on the protocol ITracker::kIID when a drag in it is over.
inline constexpr ClassID kTrackingEndedMsg{0x1D0D6};

// The kinds of tracker that are registered for the class of an item or a tool.
inline constexpr ClassID kResizeTrackerKind{0x1D012};
inline constexpr ClassID kMoveTrackerKind{0x1D013};
inline constexpr ClassID kPathPointTrackerKind{0x1D014};
// The class and kind under which the tracker that moves an item in text is registered.
inline constexpr ClassID kSpecialMoveClass{0x227};
inline constexpr ClassID kSpecialMoveTrackerKind{0x1D32B};
// The kinds of tracker, registered for the layout view, to which a press on the selection is handed.
inline constexpr ClassID kUntransformableTrackerKind{0x1D062};
inline constexpr ClassID kReferencePointTrackerKind{0x1D063};
inline constexpr ClassID kLockedObjectTrackerKind{0x1D065};
// Likewise for the tracker of a text frame's ports.
inline constexpr ClassID kTextFramePortClass{0x1106};
inline constexpr ClassID kTextFramePortTrackerKind{0x1D314};

/// A service of the session.
class ITrackerRegistry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x134};

    /// A new tracker boss; null when none is registered.
    virtual InterfacePtr<ITracker> QueryTracker(ClassID objectClass, ClassID kind) const = 0;
};
