#pragma once

#include "tools/tracking/CTracker.h"

/// The base of trackers that drag page items. It decides when a press becomes a drag: once the pointer has gone
/// more than 3 pixels, or at any move after the press has been held. A subclass fills StartDrag, ContinueDrag
/// and StopDrag, none of which hears of a mere click.
class GIZMOTRAY_EXPORT CLayoutTracker : public CTracker {
public:
    /// First clears every selection of the view but that of page items.
    bool16 BeginTracking(IEvent* event) override;
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    bool16 EndTracking(IEvent* event) override;
    /// Takes the boss's sprite away, if it shows. StopDrag is not called.
    void AbortTracking(IEvent* event) override;

protected:
    explicit CLayoutTracker(ILXUnknown* boss);

    /// Also shows the hold cursor.
    void TimerMessage(int32 flag) override;
    void Initialize(IEvent* event) override;
    /// Wants the hold timers too, unless the first selected item is a text frame that stands in text.
    bool16 WantTimer(ClassID timerClass) override;

    virtual void StartDrag(const LXPoint& /*point*/) {}
    /// Called for the step that starts the drag, for each move or change of Shift, and once more at the
    /// release.
    virtual void ContinueDrag(const LXPoint& /*point*/, bool16 /*shift*/) {}
    /// Commits the drag. It is not called for one that has been aborted, even by the last ContinueDrag.
    virtual void StopDrag(const LXPoint& /*point*/) {}
    virtual void HandleStartDrag(const LXPoint& point);
    virtual void HandleStopDrag(const LXPoint& point);

    virtual void SetDragStarted(bool16 started) { fDragStarted = started; }
    virtual bool16 IsDragStarted() const { return fDragStarted; }
    virtual void SetShiftKeyPressed(bool16 pressed) { fShiftKeyPressed = pressed; }
    /// As it was at the last step. For how it is now, call the global function of this name.
    virtual bool16 IsShiftKeyPressed() const { return fShiftKeyPressed; }

    /// fStartPoint in window coordinates.
    LXPoint fStartWindowPoint;
    bool16 fDragStarted = false;
    bool16 fShiftKeyPressed = false;
    /// Those of the spread that the view showed at the press.
    LXRect fSpreadBounds;

private:
    LXPoint ToWindow(const LXPoint& point) const;
    bool StartsDrag(const LXPoint& point) const;
    bool FirstItemIsExemptFromHolding() const;
};
