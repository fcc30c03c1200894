#include "standin/host/tracking/Tracking.h"

#include "platform/host/TrackerPrefs.h"
#include "standin/host/Bosses.h"
#include "standin/host/Clock.h"
#include "standin/host/EventLoop.h"
#include "standin/host/Session.h"

namespace standin {

namespace {

class HoldTimer : public CLXUnknown<ITrackerTimer> {
public:
    HoldTimer(ILXUnknown* boss, int32 flag) : CLXUnknown(boss), fFlag(flag) {}

    void Start(ITracker* tracker, uint32 delay, uint32, uint32) override
    {
        fTimer.Start(delay, [weak = WeakPtr{tracker}, flag = fFlag] {
            if (const auto held = Hold(weak.Get()))
                held->TimerMessage(flag);
        });
    }

    void Stop() override { fTimer.Stop(); }

private:
    int32 fFlag;
    Timer fTimer;
};

class MouseTimer : public CLXUnknown<ITrackerTimer> {
public:
    using CLXUnknown::CLXUnknown;

    void Start(ITracker* tracker, uint32 delay, uint32 moveDelay, uint32 steadyDelay) override
    {
        fTracker = tracker;
        fMoveDelay = moveDelay;
        fSteadyDelay = steadyDelay;
        LookAgainAfter(delay + moveDelay);
    }

    void Stop() override { fTimer.Stop(); }

private:
    void LookAgainAfter(uint32 delay)
    {
        fTimer.Start(delay, [this, before = LXPoint{GetGlobalMouseLocation()}] {
            const POINT pointer = GetGlobalMouseLocation();
            const bool rests = LXPoint{pointer} == before;
            const auto tracker = Hold(fTracker.Get());
            LookAgainAfter(rests ? fSteadyDelay : fMoveDelay);
            // Last of all, since the step may end this timer.
            if (rests && tracker)
                tracker->HandleContinueTracking(pointer);
        });
    }

    WeakPtr<ITracker> fTracker;
    uint32 fMoveDelay = 0;
    uint32 fSteadyDelay = 0;
    Timer fTimer;
};

struct TrackerRegistry : CLXUnknown<ITrackerRegistry> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ITracker> QueryTracker(ClassID objectClass, ClassID kind) const override
    {
        return CreateObject<ITracker>(The<Tracking>().trackers[{objectClass, kind}]);
    }
};

struct TrackingState : CLXUnknown<ITrackingState> {
    using CLXUnknown::CLXUnknown;

    void SetTracking(bool16 tracking) override { The<Tracking>().isTracking = tracking; }
    bool16 IsTracking() const override { return The<Tracking>().isTracking; }
};

struct TrackerPrefsUtils : CLXUnknown<ITrackerPrefsUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 CascadesWithoutLimit() const override { return The<Tracking>().cascadesWithoutLimit; }
    uint32 GetHoldDelay() const override { return The<Tracking>().holdDelay; }
};

struct TrackingViewUtils : CLXUnknown<ITrackingViewUtils> {
    using CLXUnknown::CLXUnknown;

    void BeginViewTracking(IControlView*) override { ++The<Tracking>().viewTrackingDepth; }
    void EndViewTracking() override { --The<Tracking>().viewTrackingDepth; }

    /// Takes the pointer's input itself, as the host does while it waits; the rest is handled as usual.
    bool16 WaitForDrag(IEvent* press, LXPoint& point, int32) override
    {
        const POINT start = press->GetGlobalPoint();
        EventLoop& loop = The<EventLoop>();
        for (;;) {
            const Input input = loop.Take();
            if (!std::holds_alternative<ksaui::ui::UI_PointerEvent>(input))
                loop.Dispatch(input);
            const POINT now = loop.devices.pointer;
            if (!loop.devices.buttonIsDown)
                return false;
            if (IsFarEnoughToDrag(start, now)) {
                point = LXPoint{now};
                return true;
            }
        }
    }
};

struct CursorUtils : CLXUnknown<ICursorUtils> {
    using CLXUnknown::CLXUnknown;

    void FillCursorSpec(CursorSpec& cursor) const override
    {
        constexpr uint32 kPlainDrawer = 1;
        cursor.drawer = kPlainDrawer;
    }

    void SetTrackingCursorState(int32 state) override { The<Tracking>().cursorState = state; }
    void ModalCursorReleased() override { The<Tracking>().cursorState = kNoTrackingCursorState; }
};

struct ToolUtils : CLXUnknown<IToolUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ITool> QueryToolOfClass(ClassID toolType) const override
    {
        return Hold(The<ToolBox>().chosenByType[toolType]);
    }

    InterfacePtr<ITool> QueryToolByClass(ClassID bossClass) const override
    {
        const auto& tools = The<ToolBox>().tools;
        const auto found = std::ranges::find(tools, bossClass, GetClass);
        return found == tools.end() ? nullptr : *found;
    }

    InterfacePtr<ITool> QueryToolInBox(ClassID bossClass) const override { return QueryToolByClass(bossClass); }
    InterfacePtr<ITool> QueryCurrentTool() const override { return Hold(The<ToolBox>().latest); }
};

} // namespace

void Tracking::CheckAtRest()
{
    if (isTracking || viewTrackingDepth != 0)
        NoteLeftover("a drag");
}

void ToolBox::Choose(ITool* tool)
{
    if (IndexIn(tools, tool) == kNotFound)
        tools.push_back(Hold(tool));
    chosenByType[tool->GetToolType()] = tool;
    latest = tool;
}

void ToolBox::LetGo()
{
    chosenByType.clear();
    latest = nullptr;
    tools.clear();
}

void InstallTracking()
{
    DefineBoss(kHoldTimerBoss).With<HoldTimer>(ITrackerTimer::kIID, kHoldTimerFlag);
    DefineBoss(kSecondHoldTimerBoss).With<HoldTimer>(ITrackerTimer::kIID, kSecondHoldTimerFlag);
    DefineBoss(kMouseTimerBoss).With<MouseTimer>();
    DefineBoss(kSessionBoss).With<TrackerRegistry>().With<TrackingState>();
    DefineBoss(kUtilsBoss)
        .With<TrackerPrefsUtils>()
        .With<TrackingViewUtils>()
        .With<CursorUtils>()
        .With<ToolUtils>();
}

} // namespace standin

void DiagLogHookUtils::Tracking(const ITracker*, TrackingStage stage)
{
    standin::The<standin::Tracking>().log.push_back(stage);
}
