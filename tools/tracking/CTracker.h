#pragma once

#include "core/plugin/Export.h"
#include "core/support/Uncopied.h"
#include "platform/host/DataBase.h"
#include "platform/host/Panorama.h"
#include "platform/host/tracking/TrackerData.h"
#include "platform/host/tracking/TrackingServices.h"

#include <memory>
#include <optional>

/// The base of trackers. It takes the pointer to the pasteboard, snaps it, scrolls the view when the pointer
/// leaves it, keeps the cursor and runs the timers; a subclass fills DoBeginTracking, ContinueTracking and
/// DoEndTracking. The boss also needs a CTrackerEventHandler, which drives the drag once it has begun.
///
/// A drag calls the hooks in this order. BeginTracking calls Initialize and then DoBeginTracking. Each move of
/// the pointer calls ContinueTracking, and so do the keys of the drag and, while the pointer rests, the mouse
/// timer. The release, or a press of either button during the drag, calls it a last time with the point of
/// that event, and then DoEndTracking. Escape, the deactivation or the suspension of the application, or a
/// global error code that a move finds or sets abort the drag instead.
///
/// There is no hook for an aborted drag: DoEndTracking is not called for one. A subclass that has something to
/// take away or to undo (a sprite, an open command sequence) overrides AbortTracking, does so there, and calls
/// CTracker::AbortTracking. AbortTracking also comes when there is nothing to take away: when no drag is
/// running but the tracker is enabled, as between the drags of a tracker that stays enabled, or after a begin
/// that refused but left it enabled. So the cleanup first looks for what it takes away, as CLayoutTracker asks
/// the boss's sprite whether it is valid.
///
/// A copy has references of its own, and none of the original's timers, modal cursor or tracking mode.
class GIZMOTRAY_EXPORT CTracker : public CLXUnknown<ITracker> {
public:
    using TrackingEffect = IDynamicTrackerData::TrackingEffect;

    explicit CTracker(ILXUnknown* boss);
    CTracker(const CTracker&) = default;
    CTracker& operator=(const CTracker&) = default;

    /// Without a snap, the tracker uses that of the spread that the view shows.
    void SetupTracker(IControlView* view, ISnapTo* snap = nullptr, IItemContext* context = nullptr) override;
    InterfacePtr<IControlView> QueryControlView() const override { return fControlView; }
    bool16 IsEnabled() override { return fEnabled; }
    bool16 IsTracking() override { return fTracking; }
    /// Pushes the boss's event handler, which from then on gets every event of the application.
    void EnableTracking() override;
    /// Pops the event handler, and stops the timers.
    void DisableTracking() override;

    /// A tracker that refuses keeps its modal cursor for as long as it lives.
    bool16 BeginTracking(IEvent* event) override;
    void HandleContinueTracking(POINT globalPoint) override;
    /// Called at every step, while fCurrentPoint is still the previous one. A scroll counts as a move.
    void ContinueTracking(const LXPoint& /*point*/, bool16 /*moved*/) override {}
    /// Calls DoEndTracking, if the drag is still running, and then stops the timers, leaves the tracking mode
    /// and gives the cursor back. In any case it enables updates, and answers true.
    ///
    /// For callers: it leaves the tracker enabled, so call DisableTracking first, unless the tracker is to see
    /// a further press. The event handler does so at the release. An override need not disable the tracker.
    bool16 EndTracking(IEvent* event) override;
    /// Leaves the tracking mode, gives the cursor back and disables the tracker; DoEndTracking is not called.
    /// Override it to clean up after an aborted drag, and call this one.
    void AbortTracking(IEvent* event) override;
    /// Raises the flag. The flags outlast the drag.
    void TimerMessage(int32 flag) override;

protected:
    /// A delay for which no timer is started.
    static constexpr uint32 kNever = 0xFFFFFFFF;
    /// In milliseconds: how long the pointer must rest before a step is repeated, and then how often it is.
    static constexpr uint32 kMouseMoveDelay = 250;
    static constexpr uint32 kMouseSteadyDelay = 50;
    /// In global pixels: how far the pointer must go from the press, along either axis, before a drag of a
    /// point or of a new item's corner counts.
    static constexpr LXReal kGlobalDragThreshold = 3.00000001;

    /// Called after Initialize, when fStartPoint and fCurrentPoint are the press, snapped and adjusted, and
    /// before the tracker counts as tracking. False refuses the drag: BeginTracking then answers false, and
    /// enables nothing and starts no timer.
    virtual bool16 DoBeginTracking(IEvent*) { return true; }
    /// Called when a drag ends, while it is still tracking and its modal cursor is still held; not when it is
    /// aborted. At a release fCurrentPoint is the point where the button went up, snapped and adjusted, and
    /// the event handler has already disabled the tracker, so its timers have stopped. Here a subclass does
    /// the drag's work, such as processing its command.
    ///
    /// The answer means nothing to the base: EndTracking answers true whatever it is.
    virtual bool16 DoEndTracking(IEvent*) { return true; }
    /// Notes the place and the time of the press.
    virtual void Initialize(IEvent* event);

public:
    virtual ~CTracker();

    /// Asked for each class of timer as the drag begins.
    virtual bool16 WantTimer(ClassID timerClass) { return timerClass == kMouseTimerBoss; }

protected:
    // For a subclass to call: each tells the boss's IDynamicTrackerData, if there is one.
    virtual void NotifyBeginTracking(const LXPoint& point,
                                     TrackingEffect effect = IDynamicTrackerData::kDefaultEffect);
    virtual void NotifyContinueTracking(const LXPoint& start, const LXPoint& point,
                                        TrackingEffect effect = IDynamicTrackerData::kDefaultEffect);
    virtual void NotifyEndTracking(const LXPoint& start, const LXPoint& point,
                                   TrackingEffect effect = IDynamicTrackerData::kDefaultEffect);
    /// What the default effect stands for.
    virtual TrackingEffect GetTrackingEffect(IDynamicTrackerData::TrackingState state);

    virtual void PushEventHandler();
    virtual void PopEventHandler();

    virtual bool16 WantsToAutoScroll(const LXPoint& /*point*/) { return fWantsAutoScroll; }
    /// Called after the step that left the view. Answers how far the view has scrolled.
    virtual LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point);

    virtual void GlobalToPasteboard(POINT globalPoint, LXPoint& point);
    virtual LXPoint PasteboardToGlobal(const LXPoint& point);
    /// That of the view, or of the nearest widget around it that has one; or null.
    virtual InterfacePtr<IPanorama> QueryPanorama(IControlView* view) const;

    virtual void DisableUpdates();
    /// Called when a drag is refused or aborted. EndTracking enables updates without it.
    virtual void EnableUpdates();

    /// Has the view's adjusters round the coordinates that have not snapped.
    virtual void ComputeAdjustedPoint(LXPoint& point);
    virtual uint32 GetMouseMoveDelay() { return kMouseMoveDelay; }
    virtual uint32 GetMouseSteadyDelay() { return kMouseSteadyDelay; }
    /// Snaps and adjusts the point, and answers whether that moved it.
    virtual bool16 AdjustPoint(LXPoint& point);
    /// That of the front document, or else of the view. May be null.
    virtual IDataBase* GetTrackingDataBase() const;

    void StartTimer(ClassID timerClass, uint32 delay, uint32 moveDelay, uint32 steadyDelay);
    /// Stops the oldest timer of the class.
    void StopTimer(ClassID timerClass);
    int16 GetTimerFlags() const { return static_cast<int16>(fTimerFlags); }
    void SetTimerFlags(int32 flags) { fTimerFlags = flags; }
    /// In sixtieths of a second since the press.
    uint32 GetElapsedTime() const;

    /// Holds the present cursor, and switches the busy cursor off, until ReleaseModalCursor.
    void InitializeModalCursor();
    /// Shows whether the pointer has snapped.
    void UpdateModalCursor();
    void ChangeModalCursor(const CursorSpec& cursor);
    void ReleaseModalCursor();

    void DeselectAllItems();
    /// Clears every selection of the view but that of page items.
    void DeselectAllButPageItems();
    /// Takes the page-item focus from the holder of key focus.
    static void DeactivatePageItem();

private:
    struct TrackingModeLeaver {
        void operator()(IDataBase* dataBase) const { dataBase->LeaveTrackingMode(); }
    };
    using TrackingMode = std::unique_ptr<IDataBase, TrackingModeLeaver>;

    void StartWantedTimers();
    void StartHoldTimer(ClassID timerClass, int32 flag);
    void StopHoldTimers(POINT globalPoint);
    void StopWantedTimers();
    LXPoint GetAutoScrollDelta(const LXPoint& point);
    void EnterTrackingMode();
    void LeaveTrackingMode();
    TrackingEffect Resolve(TrackingEffect effect, IDynamicTrackerData::TrackingState state);

protected:
    InterfacePtr<IControlView> fControlView;
    /// In tracking mode for as long as it stands here.
    Uncopied<TrackingMode> fTrackingDataBase;
    InterfacePtr<IItemContext> fItemContext;
    InterfacePtr<ISnapTo> fSnapTo;
    int32 fSnapResult = ISnapTo::kNotSnapped;
    bool16 fTracking = false;
    bool16 fWantsAutoScroll = true;
    // Both are on the pasteboard, snapped and adjusted.
    LXPoint fCurrentPoint;
    LXPoint fStartPoint;
    /// In global coordinates.
    POINT fMouseDownPoint{};
    uint32 fStartTicks = 0;
    bool16 fEnabled = false;
    InterfacePtr<IPointAdjuster> fFirstAdjuster;
    InterfacePtr<IPointAdjuster> fSecondAdjuster;
    Uncopied<std::unique_ptr<AcquireModalCursor>> fModalCursor;
    Uncopied<std::optional<bool16>> fSavedBusyCursorState;
    int32 fTimerFlags = 0;
    Uncopied<R8Vector<InterfacePtr<ITrackerTimer>>> fTimers;
};
