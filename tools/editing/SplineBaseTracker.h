#pragma once

#include "platform/host/Commands.h"
#include "platform/host/layout/PathGeometry.h"
#include "tools/tracking/CTracker.h"

/// The base of the trackers that drag one point of a path: an anchor, or one of its direction points. While the
/// pointer moves it edits the point in the path on its own boss, which the boss's sprite shows; at the release
/// it writes the point into fCommand and processes that inside its own command sequence, as one undo step.
/// A press on a locked item goes to the locked-object tracker.
///
/// Before the drag the subclass sets fItemRef and fCommand, whose boss has an IPathGeometry and an
/// IPathPointCmdData, and fills the boss's IPathGeometry, in pasteboard coordinates, and IDraggedPoint.
/// Shift keeps the point on an axis or a diagonal through the press; Option/Alt makes a dragged direction
/// point's point a corner, and the space bar moves the whole point with it.
class GIZMOTRAY_EXPORT SplineBaseTracker : public CTracker {
public:
    explicit SplineBaseTracker(ILXUnknown* boss);
    /// A copy has no command sequence: the open one stays the original's.
    SplineBaseTracker(const SplineBaseTracker& other);
    SplineBaseTracker& operator=(const SplineBaseTracker& other);
    /// Takes back a sequence that is still open.
    ~SplineBaseTracker() override;

    bool16 BeginTracking(IEvent* event) override;
    /// Nothing happens until the pointer has left the 3-pixel square around the press.
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Without a drag the command is processed only when fCommitWithoutDrag is set.
    bool16 EndTracking(IEvent* event) override;
    /// Takes back the sequence and lets go of the command.
    void AbortTracking(IEvent* event) override;

protected:
    /// The position as the drag begins, the position and the shape while it goes on, else none.
    TrackingEffect GetTrackingEffect(IDynamicTrackerData::TrackingState state) override;
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

    /// Moves the dragged point of the boss's path to the point, as the keys ask.
    virtual void EditSpritePath(const LXPoint& point);

    /// Shows that cursor, unless it shows already.
    void AdjustModalCursor(CursorID cursor);
    /// Whether a moved anchor of fCommand's point is to be kept on the pasteboard.
    bool16 ConstrainAnchor();
    /// Into fPasteboardBounds, and then as Shift asks.
    void ConvertToPasteboardConstrained(LXPoint& point);
    void ConvertToShiftConstrained(LXPoint& point);
    void CreateSpritePath(const LXPoint& point);
    void DestroySpritePath();
    void EnableSnapTo();
    /// Those of the spread shown, less 6 on every side.
    LXRect GetPasteboardBounds();
    void HandleMove(const LXPoint& point);
    /// Whether the drag has started, or starts at this point.
    bool16 IsSplineTracking(const LXPoint& point);
    void LockedObjectTracker(IEvent* event);
    static void ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point);

    /// The press, on the screen.
    LXPoint fStartGlobalPoint;
    /// The press inside fPasteboardBounds: where Shift constrains from.
    LXPoint fAnchorPoint;
    LXRect fPasteboardBounds;
    bool16 fShiftKeyDown = false;
    bool16 fSplineTracking = false;
    bool16 fConstrainToPasteboard = true;
    /// Given to the point when no key asks for another.
    LXPathPointType fAnchorType = kPlainPoint;
    bool16 fModifyPointFlag = true;
    /// Open from a successful begin to the end or the abort.
    IAbortableCmdSeq* fCommandSequence = nullptr;
    InterfacePtr<ICommand> fCommand;
    bool16 fCommitWithoutDrag = false;
    UIDRef fItemRef;

private:
    void CommitDraggedPoint(LXPoint& point);
};
