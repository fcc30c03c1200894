#include "tools/tracking/CTrackerEventHandler.h"

#include "platform/host/Errors.h"
#include "platform/host/tracking/Tracker.h"
#include "platform/host/tracking/TrackerData.h"
#include "platform/win32/Windows.h"

namespace {

bool HoldsDragReference(ITracker* tracker)
{
    return tracker->IsEnabled() || tracker->IsTracking();
}

bool IsForTheDrag(const IEvent* key)
{
    return !key->IsHandled() && !IsMouseButtonReleased();
}

void RepeatStep(ITracker* tracker)
{
    tracker->HandleContinueTracking(GetGlobalMouseLocation());
}

} // namespace

CTrackerEventHandler::CTrackerEventHandler(ILXUnknown* boss) : CEventHandler(boss) {}

bool16 CTrackerEventHandler::MouseDrag(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    const bool holdsDragReference = HoldsDragReference(tracker);
    if (!HasGlobalError())
        tracker->HandleContinueTracking(event->GetGlobalPoint());
    if (HasGlobalError())
        Abort(tracker, event, holdsDragReference);
    return true;
}

bool16 CTrackerEventHandler::LButtonDn(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    if (tracker->IsTracking())
        return LButtonUp(event);

    const auto view = tracker->QueryControlView();
    const bool isInView =
        view && LXRect{view->GetBBox()}.PointIn(view->GlobalToWindow(LXPoint{event->GetGlobalPoint()}));
    return isInView && tracker->BeginTracking(event);
}

bool16 CTrackerEventHandler::LButtonUp(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    if (!tracker->IsTracking())
        return false;

    tracker->HandleContinueTracking(event->GetGlobalPoint());
    if (!tracker->IsTracking())
        return tracker->EndTracking(event);

    tracker->DisableTracking();
    const bool16 answer = tracker->EndTracking(event);
    ReleaseDragReference();
    return answer;
}

bool16 CTrackerEventHandler::KeyDown(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    const bool isForTheDrag = IsForTheDrag(event);
    if (InterfacePtr<ITrackerKeyData> lastKey{this})
        lastKey->Set(isForTheDrag ? event->GetVirtualKey() : kVirtualNullKey);
    if (!isForTheDrag)
        return true;

    if (event->GetVirtualKey() == kVirtualEscapeKey)
        Abort(tracker, event, HoldsDragReference(tracker));
    else
        RepeatStep(tracker);
    return true;
}

bool16 CTrackerEventHandler::KeyCmd(IEvent* event)
{
    if (!GetFocus())
        event->SetSystemHandled(true);
    if (IsForTheDrag(event))
        RepeatStep(InterfacePtr<ITracker>{this});
    return true;
}

bool16 CTrackerEventHandler::KeyUp(IEvent*)
{
    constexpr VirtualKey kArrowKeys[] = {kVirtualUpArrowKey, kVirtualDownArrowKey, kVirtualLeftArrowKey,
                                         kVirtualRightArrowKey};
    if (std::ranges::none_of(kArrowKeys, IsVirtualKeyPressed))
        RepeatStep(InterfacePtr<ITracker>{this});
    return true;
}

bool16 CTrackerEventHandler::Interrupt(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    Abort(tracker, event, HoldsDragReference(tracker));
    return false;
}

bool16 CTrackerEventHandler::EndIfTracking(IEvent* event)
{
    const InterfacePtr<ITracker> tracker{this};
    return tracker->IsTracking() && LButtonUp(event);
}

void CTrackerEventHandler::Abort(ITracker* tracker, IEvent* event, bool holdsDragReference)
{
    tracker->AbortTracking(event);
    if (holdsDragReference)
        ReleaseDragReference();
}
