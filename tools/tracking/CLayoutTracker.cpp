#include "tools/tracking/CLayoutTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Sprite.h"
#include "platform/host/tracking/ToolCursors.h"

namespace {

/// In window units.
constexpr LXReal kDragThreshold = 3;
constexpr uint32 kHoldTicks = 30;

} // namespace

CLayoutTracker::CLayoutTracker(ILXUnknown* boss) : CTracker(boss) {}

bool16 CLayoutTracker::BeginTracking(IEvent* event)
{
    DeselectAllButPageItems();
    return CTracker::BeginTracking(event);
}

void CLayoutTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    const bool16 shift = ::IsShiftKeyPressed();
    const bool isNews = moved || shift != IsShiftKeyPressed();
    if (!isNews && (!shift || IsDragStarted()))
        return;

    SetShiftKeyPressed(shift);
    if (!IsDragStarted() && !IsMouseButtonReleased() && StartsDrag(point))
        HandleStartDrag(point);
    if (IsDragStarted())
        ContinueDrag(point, IsShiftKeyPressed());
}

bool16 CLayoutTracker::EndTracking(IEvent* event)
{
    // A drag that one of its own steps has aborted must not be committed.
    if (IsDragStarted() && fTracking) {
        ContinueDrag(fCurrentPoint, event->ShiftKeyDown());
        if (fTracking)
            HandleStopDrag(fCurrentPoint);
    }
    return CTracker::EndTracking(event);
}

void CLayoutTracker::AbortTracking(IEvent* event)
{
    if (InterfacePtr<ISprite> sprite{this}; sprite && sprite->ValidSprite()) {
        NonMarkingRVXGraphicsContext context{fControlView};
        sprite->Hide(&context, /*keep=*/false, /*matrix=*/nullptr);
        sprite->DestroySprite(&context);
    }
    CTracker::AbortTracking(event);
}

void CLayoutTracker::TimerMessage(int32 flag)
{
    ChangeModalCursor({kMoveCursorID});
    CTracker::TimerMessage(flag);
}

void CLayoutTracker::Initialize(IEvent* event)
{
    fSnapResult = ISnapTo::kNotSnapped;
    CTracker::Initialize(event);

    if (const UIDRef spread = SpreadShownIn(fControlView); spread.IsValid())
        fSpreadBounds = UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(spread, MatrixRecord{});
    fStartWindowPoint = ToWindow(fStartPoint);
}

bool16 CLayoutTracker::WantTimer(ClassID timerClass)
{
    const bool isHoldTimer = timerClass == kHoldTimerBoss || timerClass == kSecondHoldTimerBoss;
    return (isHoldTimer && !FirstItemIsExemptFromHolding()) || CTracker::WantTimer(timerClass);
}

void CLayoutTracker::HandleStartDrag(const LXPoint& point)
{
    fDragStarted = true;
    StartDrag(point);
}

void CLayoutTracker::HandleStopDrag(const LXPoint& point)
{
    StopDrag(point);
    fDragStarted = false;
}

LXPoint CLayoutTracker::ToWindow(const LXPoint& point) const
{
    return fControlView ? fControlView->ContentToWindowTransform(point) : point;
}

bool CLayoutTracker::StartsDrag(const LXPoint& point) const
{
    const LXPoint way = ToWindow(point) - fStartWindowPoint;
    const bool isFar = RealLess(kDragThreshold, std::max(std::abs(way.x), std::abs(way.y)));
    return isFar || (GetTimerFlags() & kHoldTimerFlag && GetElapsedTime() > kHoldTicks);
}

bool CLayoutTracker::FirstItemIsExemptFromHolding() const
{
    const auto suite = QueryViewSelectionInterface<ILayoutSelectionSuite>(fControlView);
    if (!suite)
        return false;

    const UIDList items = suite->GetItemList(this, ILayoutSelectionSuite::kSelectedItems, kInvalidInterfaceID);
    return !items.empty() && UtilsBoss::QueryUtils<IPageItemUtils>()->IsSpecialTextItem(items.GetRef(0));
}
