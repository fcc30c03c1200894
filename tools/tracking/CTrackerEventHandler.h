#pragma once

#include "core/events/CEventHandler.h"

class ITracker;

/// The event handler of a tracker's boss. While the tracker is enabled it sees every event first, and drives
/// the drag: a move continues it, a button ends it, and Escape, deactivation, suspension or a global error
/// abort it. Any other key repeats the last step, so that the tracker sees the modifiers change at once.
///
/// Whenever it ends or aborts the drag, it releases the drag's reference to the tracker. So the simple way for
/// a tracker to give up in a move is to set the global error code. One that calls its own AbortTracking in a
/// step must release that reference itself, except in a move that leaves an error code set, and inside
/// EndTracking.
class GIZMOTRAY_EXPORT CTrackerEventHandler : public CEventHandler {
public:
    explicit CTrackerEventHandler(ILXUnknown* boss);

    bool16 Deactivate(IEvent* event) override { return Interrupt(event); }
    bool16 Suspend(IEvent* event) override { return Interrupt(event); }
    bool16 MouseDrag(IEvent* event) override;
    /// Ends a drag. Between the drags of a tracker that stays enabled, a press in its view begins the next.
    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override { return EndIfTracking(event); }
    bool16 LButtonUp(IEvent* event) override;
    bool16 RButtonUp(IEvent* event) override { return EndIfTracking(event); }
    bool16 MouseWheel(IEvent*) override { return true; }
    /// Notes the key in the boss's ITrackerKeyData, if there is one.
    bool16 KeyDown(IEvent* event) override;
    bool16 KeyCmd(IEvent* event) override;
    bool16 KeyUp(IEvent* event) override;

private:
    bool16 Interrupt(IEvent* event);
    bool16 EndIfTracking(IEvent* event);
    void Abort(ITracker* tracker, IEvent* event, bool holdsDragReference);
    void ReleaseDragReference() { Release(); }
};
