#pragma once

#include "platform/host/Cursors.h"
#include "platform/host/Threading.h"
#include "platform/host/tracking/Tracker.h"

/// Signals kHoldTimerFlag, once, when the press has been held.
inline constexpr ClassID kHoldTimerBoss{0x109};
/// Repeats the drag's last step while the pointer rests.
inline constexpr ClassID kMouseTimerBoss{0x10C};
/// Signals kSecondHoldTimerFlag, once, when the press has been held.
inline constexpr ClassID kSecondHoldTimerBoss{0x1640C};

// A tracker's timer flags are its sprite's show flags too.
inline constexpr int32 kHoldTimerFlag = 0x80;
inline constexpr int32 kSecondHoldTimerFlag = 0x100;

class ITrackerTimer : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x11D};

    /// The tracker is not counted. The times are in milliseconds.
    virtual void Start(ITracker* tracker, uint32 delay, uint32 moveDelay, uint32 steadyDelay) = 0;
    virtual void Stop() = 0;
};

/// Whether any drag is running in the session.
class ITrackingState : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITrackingState");

    virtual void SetTracking(bool16 tracking) = 0;
    virtual bool16 IsTracking() const = 0;
};

class ITrackingViewUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16424};

    /// These bracket the time in which the view, which may be null, has the pointer to itself.
    virtual void BeginViewTracking(IControlView* view) = 0;
    virtual void EndViewTracking() = 0;
    /// Waits, with the button down, for the pointer to move from the press; false when it is released first.
    /// The point is where it went, in global coordinates.
    virtual bool16 WaitForDrag(IEvent* press, LXPoint& point, int32 options) = 0;
};

class ICursorUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16404};

    // The states of a tracking cursor; a path creation tracker passes its cursor option.
    static constexpr int32 kNoTrackingCursorState = 0;
    /// That of a drag of path points.
    static constexpr int32 kPointTrackingCursorState = 4;

    /// Completes a description that has only its ID.
    virtual void FillCursorSpec(CursorSpec& cursor) const = 0;
    /// A state of the cursor that lasts until ModalCursorReleased.
    virtual void SetTrackingCursorState(int32 state) = 0;
    virtual void ModalCursorReleased() = 0;
};

/// Set while the user's actions are logged.
inline constexpr VDThreading::ThreadLocalKey tl_DiagnosticLog{2};

struct DiagLogHookUtils {
    enum TrackingStage : int32 { kBegin = 0, kEnd = 1, kAbort = 2 };

    static void Tracking(const ITracker* tracker, TrackingStage stage);
};
