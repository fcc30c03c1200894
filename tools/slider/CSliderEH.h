#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

class ITracker;

/// Starts the tracker of a slider: the one that is registered with the slider's boss class as both its class
/// and its kind. The nearest IBoolData around the slider is off from the press to the release.
class GIZMOTRAY_EXPORT CSliderEH : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 LButtonDn(IEvent* event) override;
    bool16 LButtonUp(IEvent* event) override;

private:
    void BeginTracker(ITracker* tracker, IEvent* press);

    /// That of the last press. The drag holds it, and so it is good only while that lasts.
    ITracker* fTracker = nullptr;
    bool16 fSavedBool = false;
    bool16 fPressed = false;
};
