#include "tools/tracking/CTracker.h"

#include "platform/host/Commands.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/PageItemFocus.h"
#include "platform/host/TrackerPrefs.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sprites/feedback/Ticks.h"

namespace {

/// In pixels: how far the pointer may stray from the press, and the press still count as held.
constexpr LXReal kHoldTolerance = 3;

InterfacePtr<ILayoutUtils> LayoutUtils()
{
    return UtilsBoss::QueryUtils<ILayoutUtils>();
}

void Log(const ITracker* tracker, DiagLogHookUtils::TrackingStage stage)
{
    if (VDThreading::PublicThreadLocalStorageGet(tl_DiagnosticLog))
        DiagLogHookUtils::Tracking(tracker, stage);
}

InterfacePtr<ISnapTo> QuerySnapOfShownSpread(const IControlView* view)
{
    const auto spread = Instantiate<ISpreadSnapSource>(SpreadShownIn(view));
    return spread ? spread->QuerySnapTo() : nullptr;
}

} // namespace

CTracker::CTracker(ILXUnknown* boss) : CLXUnknown(boss) {}

CTracker::~CTracker()
{
    fTrackingDataBase.reset();
    fControlView = nullptr;
    fFirstAdjuster = nullptr;
    fSecondAdjuster = nullptr;
    fSnapTo = nullptr;
    fItemContext = nullptr;
    for (const auto& timer : fTimers)
        timer->Stop();
    fTimers.clear();
    if (fModalCursor)
        ReleaseModalCursor();
}

void CTracker::SetupTracker(IControlView* view, ISnapTo* snap, IItemContext* context)
{
    fControlView = Hold(view);
    fFirstAdjuster = LayoutUtils()->QueryFirstAdjuster(view);
    fSecondAdjuster = LayoutUtils()->QuerySecondAdjuster(view);

    fSnapTo = snap ? Hold(snap) : QuerySnapOfShownSpread(view);
    if (fSnapTo && view)
        fSnapTo->SetControlView(view);
    fSnapResult = ISnapTo::kNotSnapped;

    fItemContext = Hold(context);
}

void CTracker::EnableTracking()
{
    if (IsEnabled())
        return;

    PushEventHandler();
    UtilsBoss::QueryUtils<ITrackingViewUtils>()->BeginViewTracking(fControlView);
}

void CTracker::DisableTracking()
{
    if (!IsEnabled())
        return;

    const auto self = Hold(this);
    PopEventHandler();
    StopWantedTimers();
    UtilsBoss::QueryUtils<ITrackingViewUtils>()->EndViewTracking();
}

bool16 CTracker::BeginTracking(IEvent* event)
{
    Log(this, DiagLogHookUtils::kBegin);
    DisableUpdates();
    Initialize(event);
    InitializeModalCursor();
    UpdateModalCursor();
    if (!DoBeginTracking(event)) {
        EnableUpdates();
        return false;
    }

    EnableTracking();
    StartWantedTimers();
    EnterTrackingMode();
    return true;
}

void CTracker::HandleContinueTracking(POINT globalPoint)
{
    if (!fTracking)
        return;

    const auto self = Hold(this);
    LXPoint point;
    GlobalToPasteboard(globalPoint, point);
    const LXPoint delta = GetAutoScrollDelta(point);
    const bool scrolls = delta != kZeroPoint;
    if (scrolls)
        point += delta;

    StopHoldTimers(globalPoint);

    const int32 previousSnapResult = fSnapResult;
    AdjustPoint(point);
    ContinueTracking(point, /*moved=*/point != fCurrentPoint || scrolls);
    if (fSnapResult != previousSnapResult)
        UpdateModalCursor();

    if (fTracking && scrolls)
        AutoScroll(delta, point);
    fCurrentPoint = point;
}

bool16 CTracker::EndTracking(IEvent* event)
{
    Log(this, DiagLogHookUtils::kEnd);
    if (fTracking) {
        DoEndTracking(event);
        StopWantedTimers();
        LeaveTrackingMode();
        ReleaseModalCursor();
    }
    LayoutUtils()->EnableUpdates();
    return true;
}

void CTracker::AbortTracking(IEvent*)
{
    Log(this, DiagLogHookUtils::kAbort);
    if (fTracking) {
        LeaveTrackingMode();
        ReleaseModalCursor();
    }
    EnableUpdates();
    DisableTracking();
}

void CTracker::TimerMessage(int32 flag)
{
    SetTimerFlags(GetTimerFlags() | flag);
}

void CTracker::Initialize(IEvent* event)
{
    fMouseDownPoint = event->GetGlobalPoint();
    GlobalToPasteboard(fMouseDownPoint, fStartPoint);
    fCurrentPoint = fStartPoint;
    if (fSnapResult == ISnapTo::kNotSnapped)
        AdjustPoint(fCurrentPoint);
    fStartPoint = fCurrentPoint;
    fStartTicks = GetCurrentTicks();
}

void CTracker::NotifyBeginTracking(const LXPoint& point, TrackingEffect effect)
{
    if (InterfacePtr<IDynamicTrackerData> data{this})
        data->BeginTracking(point, Resolve(effect, IDynamicTrackerData::kBeginning));
}

void CTracker::NotifyContinueTracking(const LXPoint& start, const LXPoint& point, TrackingEffect effect)
{
    if (InterfacePtr<IDynamicTrackerData> data{this})
        data->ContinueTracking(start, point, Resolve(effect, IDynamicTrackerData::kContinuing));
}

void CTracker::NotifyEndTracking(const LXPoint& start, const LXPoint& point, TrackingEffect effect)
{
    if (InterfacePtr<IDynamicTrackerData> data{this})
        data->EndTracking(start, point, Resolve(effect, IDynamicTrackerData::kEnding));
}

CTracker::TrackingEffect CTracker::GetTrackingEffect(IDynamicTrackerData::TrackingState state)
{
    switch (state) {
    case IDynamicTrackerData::kIdle: return IDynamicTrackerData::kNoEffect;
    case IDynamicTrackerData::kBeginning:
    case IDynamicTrackerData::kContinuing:
    case IDynamicTrackerData::kEnding:
    case IDynamicTrackerData::kAborting: return IDynamicTrackerData::kPositionAndSizeEffect;
    }
    return IDynamicTrackerData::kPositionEffect;
}

void CTracker::PushEventHandler()
{
    QueryApplicationService<IEventDispatcher>()->Push(Peek<IEventHandler>(this), /*exclusive=*/false);
    fEnabled = true;
}

void CTracker::PopEventHandler()
{
    const InterfacePtr<IEventHandler> handler{this};
    QueryApplicationService<IEventDispatcher>()->Pop(handler);
    fEnabled = false;
}

LXPoint CTracker::AutoScroll(const LXPoint& delta, const LXPoint&)
{
    const auto panorama = QueryPanorama(fControlView);
    return panorama ? panorama->ScrollBy(delta, /*update=*/true, /*region=*/nullptr) : kZeroPoint;
}

void CTracker::GlobalToPasteboard(POINT globalPoint, LXPoint& point)
{
    point = LayoutUtils()->GlobalToPasteboard(globalPoint, fControlView);
}

LXPoint CTracker::PasteboardToGlobal(const LXPoint& point)
{
    return fControlView ? fControlView->ContentToGlobalTransform(point) : point;
}

InterfacePtr<IPanorama> CTracker::QueryPanorama(IControlView* view) const
{
    return QueryOwnOrEnclosing<IPanorama>(view);
}

void CTracker::DisableUpdates()
{
    LayoutUtils()->DisableUpdates();
}

void CTracker::EnableUpdates()
{
    LayoutUtils()->EnableUpdates();
}

void CTracker::ComputeAdjustedPoint(LXPoint& point)
{
    if (!fFirstAdjuster || !fSecondAdjuster || !fControlView)
        return;

    const IPointAdjuster* first = fSnapResult & ISnapTo::kSnappedX ? nullptr : fFirstAdjuster.Get();
    const IPointAdjuster* second = fSnapResult & ISnapTo::kSnappedY ? nullptr : fSecondAdjuster.Get();
    point = LayoutUtils()->AdjustPoint(point, first, second, fControlView->GetContentToWindowMatrix());
}

bool16 CTracker::AdjustPoint(LXPoint& point)
{
    const LXPoint before = point;
    if (fSnapTo && fSnapTo->IsSnapEnabled())
        fSnapResult = fSnapTo->SnapPoint(fControlView, point, ISnapTo::kNoSnapOptions, fSnapTo->GetSnapMode());
    ComputeAdjustedPoint(point);
    return point != before;
}

IDataBase* CTracker::GetTrackingDataBase() const
{
    IDataBase* dataBase = GetDataBase(LayoutUtils()->GetFrontDocument());
    return dataBase ? dataBase : GetDataBase(fControlView);
}

void CTracker::StartTimer(ClassID timerClass, uint32 delay, uint32 moveDelay, uint32 steadyDelay)
{
    if (delay == kNever)
        return;

    if (auto timer = CreateObject<ITrackerTimer>(timerClass)) {
        timer->Start(this, delay, moveDelay, steadyDelay);
        fTimers.push_back(std::move(timer));
    }
}

void CTracker::StopTimer(ClassID timerClass)
{
    const auto timer = std::ranges::find(fTimers, timerClass, GetClass);
    if (timer == fTimers.end())
        return;

    (*timer)->Stop();
    fTimers.erase(timer);
}

uint32 CTracker::GetElapsedTime() const
{
    return GetCurrentTicks() - fStartTicks;
}

void CTracker::InitializeModalCursor()
{
    // After a refused begin the cursor is still held, and the state that was saved then is the true one.
    if (fModalCursor)
        return;

    fSavedBusyCursorState.emplace(CmdUtils::IsBusyCursorEnabled());
    CmdUtils::EnableBusyCursor(false);
    fModalCursor = std::make_unique<AcquireModalCursor>(
        QueryApplicationService<ICursorMgr>()->GetCurrentCursor(), kCursorForAction);
}

void CTracker::UpdateModalCursor()
{
    const auto cursors = QueryApplicationService<ICursorMgr>();
    ChangeModalCursor(cursors->GetSnapCursor(cursors->GetCurrentCursor(), fSnapResult));
}

void CTracker::ChangeModalCursor(const CursorSpec& cursor)
{
    if (!fModalCursor)
        return;

    CursorSpec complete = cursor;
    if (complete.drawer == 0)
        UtilsBoss::QueryUtils<ICursorUtils>()->FillCursorSpec(complete);
    fModalCursor->ChangeCursor(complete);
}

void CTracker::ReleaseModalCursor()
{
    fModalCursor.reset();
    // A tracker that is kept to the last may outlast the utilities.
    if (const auto utils = UtilsBoss::QueryUtils<ICursorUtils>())
        utils->ModalCursorReleased();
    if (fSavedBusyCursorState)
        CmdUtils::EnableBusyCursor(*fSavedBusyCursorState);
    fSavedBusyCursorState.reset();
}

void CTracker::DeselectAllItems()
{
    if (const auto selection = QueryViewSelection(fControlView))
        selection->DeselectAll(nullptr);
}

void CTracker::DeselectAllButPageItems()
{
    const R8Vector<ClassID> kept{kLayoutSelectionBoss};
    if (const auto selection = QueryViewSelection(fControlView))
        selection->DeselectAll(&kept);
}

void CTracker::DeactivatePageItem()
{
    if (InterfacePtr<IPageItemFocus> focus{QueryApplicationService<IKeyFocusManager>()->GetKeyFocusHandler()})
        focus->RevokePageItemFocus();
}

void CTracker::StartWantedTimers()
{
    if (WantTimer(kHoldTimerBoss))
        StartHoldTimer(kHoldTimerBoss, kHoldTimerFlag);
    if (WantTimer(kMouseTimerBoss))
        StartTimer(kMouseTimerBoss, /*delay=*/0, GetMouseMoveDelay(), GetMouseSteadyDelay());
    if (WantTimer(kSecondHoldTimerBoss))
        StartHoldTimer(kSecondHoldTimerBoss, kSecondHoldTimerFlag);
}

void CTracker::StartHoldTimer(ClassID timerClass, int32 flag)
{
    const uint32 delay = UtilsBoss::QueryUtils<ITrackerPrefsUtils>()->GetHoldDelay();
    if (delay == 0)
        TimerMessage(flag);
    else
        StartTimer(timerClass, delay, kMouseMoveDelay, kMouseSteadyDelay);
}

/// Stops those that have fired, and both once the press is no longer held still.
void CTracker::StopHoldTimers(POINT globalPoint)
{
    const LXPoint way = LXPoint{globalPoint} - LXPoint{fMouseDownPoint};
    const bool hasStrayed = std::abs(way.x) > kHoldTolerance || std::abs(way.y) > kHoldTolerance;
    if (hasStrayed || GetTimerFlags() & kSecondHoldTimerFlag)
        StopTimer(kSecondHoldTimerBoss);
    if (hasStrayed || GetTimerFlags() & kHoldTimerFlag)
        StopTimer(kHoldTimerBoss);
}

void CTracker::StopWantedTimers()
{
    for (const ClassID timerClass : {kHoldTimerBoss, kMouseTimerBoss, kSecondHoldTimerBoss})
        StopTimer(timerClass);
}

LXPoint CTracker::GetAutoScrollDelta(const LXPoint& point)
{
    if (point == fStartPoint || !WantsToAutoScroll(point))
        return kZeroPoint;

    const auto panorama = QueryPanorama(fControlView);
    return panorama ? panorama->GetAutoScrollDelta(point) : kZeroPoint;
}

void CTracker::EnterTrackingMode()
{
    fTracking = true;
    GetExecutionContextSession()->GetTrackingState()->SetTracking(true);
    fTrackingDataBase.reset(GetTrackingDataBase());
    if (fTrackingDataBase)
        fTrackingDataBase->EnterTrackingMode();
}

void CTracker::LeaveTrackingMode()
{
    fTracking = false;
    GetExecutionContextSession()->GetTrackingState()->SetTracking(false);

    IDataBase* dataBase = fTrackingDataBase.get();
    fTrackingDataBase.reset();
    if (dataBase)
        UtilsBoss::QueryUtils<IItemModelUtils>()->NotifyChange(dataBase, kTrackingEndedMsg, ITracker::kIID);
}

CTracker::TrackingEffect CTracker::Resolve(TrackingEffect effect, IDynamicTrackerData::TrackingState state)
{
    return effect == IDynamicTrackerData::kDefaultEffect ? GetTrackingEffect(state) : effect;
}
