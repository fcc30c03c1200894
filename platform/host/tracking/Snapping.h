#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Geometry.h"
#include "platform/toolkit/IControlView.h"

/// Draws a point of the pasteboard to what lies near it.
class ISnapTo : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISnapTo");

    // The bits of a snap result, and of a mode, which says what may snap.
    static constexpr int32 kNotSnapped = 0;
    static constexpr int32 kSnappedX = 0x1;
    static constexpr int32 kSnappedY = 0x2;
    static constexpr int32 kBothAxes = kSnappedX | kSnappedY;

    static constexpr int32 kNoSnapOptions = 0;

    // The masks of SetSnapTargets.
    static constexpr int32 kNoSnapTargets = 0;
    /// Every kind of thing that a point of an item snaps to.
    static constexpr int32 kAllSnapTargets = 0x7F;
    /// Those, for the release that sets a transformation's reference point.
    static constexpr int32 kReferencePointSnapTargets = 0x17F;

    /// The view is not counted.
    virtual void SetControlView(IControlView* view) = 0;
    virtual void EnableSnap(bool16 enable) = 0;
    virtual bool16 IsSnapEnabled() const = 0;
    /// Each bit of the mask is a kind of thing to snap to.
    virtual void SetSnapTargets(IControlView* view, int32 mask) = 0;
    virtual int32 GetSnapMode() const = 0;
    virtual int32 SnapPoint(IControlView* view, LXPoint& point, int32 options, int32 mode) = 0;
    /// What the last SnapPoint snapped to; kNoTarget when it did not.
    static constexpr int32 kNoTarget = -1;
    virtual int32 GetSnappedTarget() const = 0;
    /// Items that are not snapped to, since they are being dragged.
    virtual void SetExcludedItems(const UIDList& items) = 0;
};

/// On a spread.
class ISpreadSnapSource : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x537};

    virtual InterfacePtr<ISnapTo> QuerySnapTo() const = 0;
};

/// Rounds one coordinate of a point that has not snapped.
class IPointAdjuster : public ILXUnknown {
public:
    /// The scale is the view's on that axis.
    virtual LXReal Adjust(LXReal coordinate, LXReal scale) const = 0;
};

/// The surroundings of the place where a drag begins.
class IItemContext : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IItemContext");

    /// What would hold an item that is made there; null leaves that to the view's current layer.
    virtual InterfacePtr<ILXUnknown> QueryTarget(IControlView* view) const = 0;
};

/// Finds what a tracker is set up with. Each may answer null.
class ITrackerSetupUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C35};

    virtual InterfacePtr<IItemContext> QueryItemContext(IControlView* view, const LXPoint& point) const = 0;
    virtual InterfacePtr<ISnapTo> QuerySnapTo(const IItemContext* context) const = 0;
};
