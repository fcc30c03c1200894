#include "tools/slider/CSliderTracker.h"

#include "platform/toolkit/ControlViews.h"
#include "platform/toolkit/Slider.h"
#include "tools/slider/CSliderView.h"

namespace {

/// How far above and below the slider the pointer still counts.
constexpr LXReal kVerticalSlack = 35;

} // namespace

bool16 CSliderTracker::BeginTracking(IEvent* event)
{
    fTrackingArea = fControlView ? fControlView->GetLocalFrame() : kEmptyRect;
    fTrackingArea.Inset(CSliderView::kEndMargin, -kVerticalSlack);

    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    if (const auto data = QuerySliderData())
        fSavedValue = data->GetValue();
    UpdateControls(point);
    return CTracker::BeginTracking(event);
}

void CSliderTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    if (moved)
        UpdateControls(point);
}

bool16 CSliderTracker::EndTracking(IEvent* event)
{
    const bool16 answer = CTracker::EndTracking(event);

    const InterfacePtr<ILinkedObject> link{this};
    const InterfacePtr<IBoolData> linked{link ? link->QueryLinkedObject() : nullptr};
    if (InterfacePtr<IBoolData> saved{this}; saved && linked)
        linked->Set(saved->Get());
    return answer;
}

void CSliderTracker::AbortTracking(IEvent* event)
{
    if (const auto data = QuerySliderData(); data && fSavedValue)
        data->SetValue(*fSavedValue, /*invalidate=*/true, /*notify=*/true);
    CTracker::AbortTracking(event);
}

void CSliderTracker::GlobalToPasteboard(POINT globalPoint, LXPoint& point)
{
    LXPoint wanted;
    CTracker::GlobalToPasteboard(globalPoint, wanted);
    if (RealLess(fTrackingArea.right, wanted.x))
        wanted.x = fTrackingArea.right;
    else if (RealLess(wanted.x, fTrackingArea.left))
        wanted.x = fTrackingArea.left;
    point = fTrackingArea.PointIn(wanted) ? wanted : fCurrentPoint;
}

void CSliderTracker::UpdateControls(const LXPoint& point)
{
    const LXReal value = MapPointToDataRange(point);
    if (const auto data = QuerySliderData(); data && !RealsEqual(value, data->GetValue()))
        data->SetValue(value, /*invalidate=*/true, /*notify=*/true);
}

InterfacePtr<ISliderControlData> CSliderTracker::QuerySliderData() const
{
    const InterfacePtr<ITrackedControls> tracked{this};
    const ITrackedControls::Controls* controls = tracked ? tracked->GetControls() : nullptr;
    return InterfacePtr<ISliderControlData>{controls && !controls->empty() ? controls->front().Get() : nullptr};
}
