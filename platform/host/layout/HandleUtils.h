#pragma once

#include "platform/host/layout/Handles.h"

class IPathPointSelection;

/// On a story: which way the marks in its frames' ports point.
class IPortMarkValues : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x276};

    struct Direction {
        bool16 isVertical = false;
        bool16 isRightToLeft = false;
    };

    virtual Direction GetDirection() const = 0;
};

/// Marks the interface of an item that is asked for the places of its ports, in its stead.
inline constexpr LXIID kPortPositionSourceIID{0x16D3};

/// Adds marks to a port's current path. Sizes are in device units; points are in the port's coordinates, or
/// in those from which the matrix leads to the device's.
class IHandlePathUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x5A03};

    /// What is drawn is fitted to whole pixels.
    enum Purpose : bool16 { kForDrawing = 0, kForHitTest = 1 };

    virtual void AddSquare(IPortExtension* extension, IGraphicsPort* port, const LXPoint& center, LXReal size,
                           Purpose purpose) const = 0;
    virtual void AddAnchorSquare(IPortExtension* extension, IGraphicsPort* port, const LXMatrix& matrix,
                                 const LXPoint& center, LXReal size, Purpose purpose) const = 0;
    /// A square on each corner and in the middle of each side.
    virtual void AddBoxHandles(IPortExtension* extension, IGraphicsPort* port, const LXRect& box, LXReal size,
                               Purpose purpose) const = 0;
    virtual void AddDirectionMark(IPortExtension* extension, IGraphicsPort* port,
                                  const LXPoint& point) const = 0;
    virtual void AddDirectionMark(IPortExtension* extension, IGraphicsPort* port, const LXMatrix& matrix,
                                  const LXPoint& point) const = 0;
    /// The mark of a port through which text flows.
    virtual void AddPortMark(IPortExtension* extension, IGraphicsPort* port, const LXPoint& point,
                             IPortMarkValues::Direction direction) const = 0;
    /// The mark of an out port behind which text is left over.
    virtual void AddRedPortMark(IPortExtension* extension, IGraphicsPort* port, const LXPoint& point,
                                bool16 isOutPort) const = 0;
    /// The nearest coordinate on which a thin line is sharp.
    virtual LXReal AlignCoordinate(IPortExtension* extension, LXReal coordinate) const = 0;
};

class IHandleShapeUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C39};

    /// An item without handles for its points answers those of its box. May be null.
    virtual InterfacePtr<IHandleShape> QueryHandleShape(bool16 forPoints, const UIDRef& item) const = 0;
    /// Which handle of the item's box the selector names, as it stands on the screen.
    virtual LXRect::PointIndex GetHandleKind(const PointSelector& handle, const IGeometry* item) const = 0;

    /// Whether the selector names a point, or a part of a point or segment, of the paths.
    virtual bool16 IsPathPointSelector(const IPathGeometry* paths, const PointSelector& selector) const = 0;
    /// The anchors of the path.
    virtual R8Vector<PointSelector> GetPathPointSelectors(const IPathGeometry* paths, int32 path) const = 0;
    /// Leaves the items of which the selection has points.
    virtual void FilterByPointSelection(UIDList& items, const IPathPointSelection* selection) const = 0;
    /// Leaves the items that have paths.
    virtual void FilterPathItems(UIDList& items) const = 0;
    /// Makes the paths one closed rectangle, clockwise from the left top.
    virtual void MakeRectPath(IPathGeometry* paths, const LXRect& rect) const = 0;
};

/// The ports through which text flows from frame to frame.
class ITextFramePortUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x28B};

    // The bits of a port state.
    static constexpr int32 kInPortLinked = 0x1;
    static constexpr int32 kOutPortLinked = 0x2;
    static constexpr int32 kOutPortRed = 0x4;

    /// Nothing for an item that shows no ports.
    virtual std::optional<int32> GetPortState(const ILXUnknown* item) const = 0;
    /// The text frame whose ports the item shows; invalid when it shows none.
    virtual UID GetPortFrameUID(const ILXUnknown* item, int32 options = 0) const = 0;
    virtual std::optional<LXRect> GetPortBounds(const ILXUnknown* item,
                                                const LXMatrix& pasteboardToDevice) const = 0;
};

class ICenterHandleUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x18503};

    virtual bool16 ShowsCenterHandle(const IItemGeometry* item) const = 0;
    /// The point is on the pasteboard, the tolerance in pixels.
    virtual bool16 IsOnCenterHandle(const IControlView* view, const IItemGeometry* item, const LXPoint& point,
                                    int32 tolerance) const = 0;

    // What lies under a point of the screen in the front view. The tolerances are in pixels.
    virtual bool16 IsOnAnchor(POINT globalPoint, const ILXUnknown* item) const = 0;
    virtual bool16 IsOnSegment(POINT globalPoint, const ILXUnknown* item, int32 tolerance) const = 0;
    virtual bool16 IsOnSelectedSegment(POINT globalPoint, int32 tolerance) const = 0;
    /// Whether the item's point, moved as far as the handle allows, may leave the bounds of the pasteboard.
    virtual bool16 IsPointOutsideBounds(const UIDRef& item, const PointSelector& handle,
                                        const LXRect& bounds) const = 0;
};

class IBoundingBoxUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C30};

    /// Whether the handles of the item's box are never hit.
    virtual bool16 BarsBoxHandles(const IItemGeometry* item) const = 0;
};

class ISolidAnchorUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16105};

    /// Whether anchors that are not selected are solid too, while paths are not being edited.
    virtual bool16 PrefersSolidAnchors() const = 0;
};

/// Utilities for what lies under the pointer.
class IRolloverUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D048};
    static constexpr int32 kNoPort = 0x63;

    /// The number of the port that the selector names, or kNoPort.
    virtual int32 GetPortNumber(const PointSelector& hit) const = 0;

    /// A frame with a picture and that picture; either may be null.
    struct FrameHit {
        InterfacePtr<ILXUnknown> frame;
        InterfacePtr<ILXUnknown> content;
        /// Whether a drag from here would move the picture within the frame.
        bool16 isOnGrabber = false;
    };

    virtual bool16 AllowsFrameHit(ICursorMgr::eCursorModifierState keys) const = 0;
    virtual FrameHit HitTestFrames(const IControlView* view, const LXPoint& point) const = 0;

    /// Items, each with the kind of highlight that it gets.
    using Effects = R8Vector<KeyValuePair<UIDRef, int32>>;

    virtual void DrawRollover(IControlView* view, const Effects& items) = 0;
    virtual void EraseRollover(IControlView* view, const Effects& items, bool16 redrawNow) = 0;
    virtual bool16 IsWindowValid(const UIDRef& window) const = 0;
    /// Whether the highlight is to stay as it is for now.
    virtual bool16 IsSuppressed() const = 0;
};
