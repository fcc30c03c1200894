#pragma once

#include "platform/host/layout/Tables.h"
#include "tools/tracking/CTracker.h"

/// Drags over the cells of a table. It keeps the modifier keys of the press, the press inside the table's
/// frame, and the map from the pasteboard to that frame; a subclass does the work in StartTableTracking,
/// ContinueTableTracking and EndTableTracking. Pressing or releasing Option/Alt re-runs the step.
///
/// A table may run through several frames. QueryNewTableFrame moves the drag into another frame of the same
/// table, which it hands to the boss's IUIDData, where the subclass's QueryTableFrame can find it.
class GIZMOTRAY_EXPORT CTableTracker : public CTracker {
public:
    /// A text frame and a character in it.
    struct STextLoc {
        UIDRef frame = UIDRef::gNull;
        int32 index = -1;
    };

    using CTracker::CTracker;
    CTableTracker(const CTableTracker&) = default;
    CTableTracker& operator=(const CTableTracker&) = default;

    /// Runs a step when the pointer moved or Option/Alt changed.
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    void AbortTracking(IEvent* event) override;

protected:
    bool16 DoBeginTracking(IEvent* event) override;
    /// A drag without a step gets one, at its start, before it ends.
    bool16 DoEndTracking(IEvent* event) override;

public:
    ~CTableTracker() override;

protected:
    /// Called first when the drag is aborted.
    virtual void CleanupTracking() {}
    /// The point is on the pasteboard, inside the frame.
    virtual void StartTableTracking(const LXPoint& point) = 0;
    virtual void ContinueTableTracking(const LXPoint& point, bool16 moved) = 0;
    virtual void EndTableTracking(const LXPoint& point) = 0;
    /// The frame in which the drag runs now. May be null.
    virtual InterfacePtr<ITableFrame> QueryTableFrame() = 0;
    /// The frame of the same table at the point, which the drag then follows; null for any other place.
    virtual InterfacePtr<ITableFrame> QueryNewTableFrame(const LXPoint& point);

    /// The text frame and the character at a point of the pasteboard; the null frame and -1 where there is
    /// no text.
    STextLoc DoGetTextLoc(const LXPoint& point) const;

    bool16 fOptionAltKeyDown = false;
    bool16 fCommandKeyDown = false;
    bool16 fShiftKeyDown = false;
    bool16 fControlKeyDown = false;
    /// From the pasteboard to the frame's inner coordinates.
    LXMatrix fInverseFrameMatrix;
    /// Of the press, and at the end of the release; in global coordinates.
    LXPoint fEventPoint;
    /// Of the press, and at the end of the release.
    int32 fEventType = 0;
    bool fContinued = false;
    LXPoint fLastPoint;
    bool16 fLastMoved = false;
};
