#include "tools/slider/CSliderEH.h"

#include "platform/host/Session.h"
#include "platform/host/tracking/Tracker.h"
#include "platform/toolkit/Slider.h"

bool16 CSliderEH::LButtonDn(IEvent* event)
{
    fPressed = true;
    if (const auto enclosing = QueryEnclosing<IBoolData>(this)) {
        fSavedBool = enclosing->Get();
        enclosing->Set(false);
    }

    const auto tracker = QuerySessionService<ITrackerRegistry>()->QueryTracker(GetClass(this), GetClass(this));
    fTracker = tracker;
    if (tracker)
        BeginTracker(tracker, event);
    return true;
}

bool16 CSliderEH::LButtonUp(IEvent*)
{
    if (!std::exchange(fPressed, false))
        return true;

    if (const auto enclosing = QueryEnclosing<IBoolData>(this))
        enclosing->Set(fSavedBool);
    return true;
}

void CSliderEH::BeginTracker(ITracker* tracker, IEvent* press)
{
    if (InterfacePtr<ITrackedControls> tracked{tracker})
        tracked->SetControls(std::make_unique<ITrackedControls::Controls>(1, Hold<ILXUnknown>(this)));
    if (InterfacePtr<IBoolData> saved{tracker})
        saved->Set(fSavedBool);

    tracker->SetupTracker(InterfacePtr<IControlView>{this});
    if (tracker->BeginTracking(press)) {
        tracker->AddRef(); // For the tracker's event handler.
        return;
    }

    // The press has already moved the value, which the abort puts back.
    tracker->AbortTracking(press);
    fTracker = nullptr;
}
