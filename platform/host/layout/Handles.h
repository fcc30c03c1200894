#pragma once

#include "platform/host/Cursors.h"
#include "platform/host/layout/Drawing.h"
#include "platform/host/layout/PathGeometry.h"
#include "platform/host/tracking/Tracker.h"

class IConcreteSelection;

/// The text that appears beside a resting pointer.
class ITip : public ILXUnknown {};

/// The selection handles of a page item. The port comes in pasteboard coordinates, and is left as it came;
/// hit rectangles are in device coordinates.
class IHandleShape : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IHandleShape");

    // The flags of the drawing operations.
    static constexpr int32 kNoDrawFlags = 0;
    static constexpr int32 kDrawXor = 0x2;
    /// The port's colour and line width stay as they are.
    static constexpr int32 kKeepPortState = 0x8;

    /// The flags of QueryTracker when the item as a whole is to move.
    static constexpr int32 kMoveItem = 0x20;

    /// The selection may be null.
    virtual void DrawHandleShape(GraphicsData* graphics, IConcreteSelection* selection, int32 flags) = 0;
    /// The item's outline alone.
    virtual void DrawControlPointPath(GraphicsData* graphics, int32 flags) = 0;
    /// On a hit, names the part in the selector.
    virtual bool16 HitTest(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit,
                           bool16 testTextFramePorts) = 0;
    virtual bool16 HitTestControlPointPath(GraphicsData* graphics, const LXRect& hitRect) = 0;
    virtual void GetControlPointPathOutlineInfo(IOutlineInfo* outline) = 0;
    virtual LXRect GetPaintedHandleBounds(const LXMatrix& pasteboardToDevice) = 0;
    virtual void Inval(GraphicsData* graphics, ClassID reason, int32 flags) = 0;
    /// The tracker for a press on that part, set up and ready to begin; or null.
    virtual InterfacePtr<ITracker> QueryTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                const PointSelector& hit) = 0;
    virtual InterfacePtr<ITip> QueryTip(const PointSelector* hit) = 0;
};

/// The ID of an item's second IHandleShape, which shows while the points of paths are being selected.
inline constexpr LXIID kPathHandleShapeIID = LXIID::Named("IPathHandleShape");

/// The handles of an adornment. The operations are those of IHandleShape, for the item whose shape is the
/// owner.
class IAdornmentHandleShape : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C26};

    enum AdornmentDrawOrder : int32 { kBeforeHandles = 1, kAfterHandles = 2, kAnyOrder = 3 };

    // A hit names the adornment by a path below kNone, and its handle by the point.
    static constexpr int32 kItemBadgePath = -3;
    static constexpr int32 kCornerEditPath = -5;
    static constexpr int32 kEditBadgePath = -6;
    // The two handles of the corner editing adornment that edit corners; its others do not.
    static constexpr int32 kFirstCornerEditPoint = 400;
    static constexpr int32 kSecondCornerEditPoint = 401;

    virtual void Draw(IHandleShape* owner, AdornmentDrawOrder order, GraphicsData* graphics,
                      IConcreteSelection* selection, int32 flags) = 0;
    virtual void DrawControlPointPath(IHandleShape* owner, AdornmentDrawOrder order, GraphicsData* graphics,
                                      int32 flags) = 0;
    virtual bool16 HitTest(IHandleShape* owner, AdornmentDrawOrder order, GraphicsData* graphics,
                           const LXRect& hitRect, PointSelector* hit, bool16 testTextFramePorts) = 0;
    virtual bool16 HitTestControlPointPath(IHandleShape* owner, AdornmentDrawOrder order,
                                           GraphicsData* graphics, const LXRect& hitRect) = 0;
    virtual LXRect GetPaintedBounds(IHandleShape* owner, AdornmentDrawOrder order, const LXRect& boundsSoFar,
                                    const LXMatrix& innerToDevice) = 0;
    virtual InterfacePtr<ITracker> QueryTracker(IHandleShape* owner, AdornmentDrawOrder order,
                                                IControlView* view, const LXPoint& where, int32 flags,
                                                const PointSelector& hit) = 0;
};

/// The handles of text on a path. A hit on one names this class, no path, and one of the points below.
inline constexpr ClassID kPathTextHandleBoss{0xB312};
enum PathTextHandle : int32 { kPathTextStartHandle = 12, kPathTextEndHandle = 13, kPathTextMiddleHandle = 14 };

/// A suite of the selection: what the pointer finds of it.
class ICursorSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1A3};

    /// Sprites switch the selection's handles off while they drag.
    virtual void SwitchHandlesOff(GraphicsData* graphics, bool16 off) = 0;
    virtual bool16 AreHandlesOff(GraphicsData* graphics) const = 0;

    /// How far from a handle, in pixels, the pointer still finds it.
    struct Reach {
        bool16 testsPorts;
        int32 outside;
        int32 inside;
    };

    // For what is not a page item's own: a hit fills in what GetCursor then needs. Points are on the
    // pasteboard.
    virtual bool16 HitsHandle(IControlView* view, const LXPoint& point, PointSelector* hit, bool16* isInside,
                              const Reach& reach) const = 0;
    virtual bool16 HitsContent(IControlView* view, const LXPoint& point, bool16* isInside,
                               int32 tolerance) const = 0;
    virtual CursorSpec GetCursor(IControlView* view, const LXPoint& point, PointSelector* hit,
                                 bool16* isInside) const = 0;
};
