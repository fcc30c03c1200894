#pragma once

#include "tools/tracking/CTracker.h"

class ISliderControlData;

/// Writes a slider's value as the pointer moves, and puts the old one back when the drag is aborted.
/// The boss also needs ITrackedControls and IBoolData; a subclass fills MapPointToDataRange.
class GIZMOTRAY_EXPORT CSliderTracker : public CTracker {
public:
    using CTracker::CTracker;

    /// Writes the value under the press, even if the drag is then refused.
    bool16 BeginTracking(IEvent* event) override;
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Hands the boss's IBoolData back to the object that its ILinkedObject names.
    bool16 EndTracking(IEvent* event) override;
    void AbortTracking(IEvent* event) override;

protected:
    /// Past either end the point stays at that end; far above or below, where it last was.
    void GlobalToPasteboard(POINT globalPoint, LXPoint& point) override;
    /// The value for a point of fTrackingArea.
    virtual LXReal MapPointToDataRange(const LXPoint& /*point*/) { return 0; }
    virtual void UpdateControls(const LXPoint& point);

    /// That of the first tracked control, or null.
    InterfacePtr<ISliderControlData> QuerySliderData() const;

    /// The value before the press, once that has been read.
    std::optional<LXReal> fSavedValue;
    /// In the slider's own coordinates.
    LXRect fTrackingArea;
};
