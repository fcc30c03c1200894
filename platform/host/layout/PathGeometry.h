#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

class IGraphicsPort;

/// A part of a path at one of its points.
enum PathPointIndex : int32 {
    kLeftDirectionPoint = 0,
    kAnchorPoint = 1,
    kRightDirectionPoint = 2,
    kWholePoint = 3,        ///< Only in a PointSelector.
    kSegmentAfterPoint = 4, ///< Only in a PointSelector.
};

enum LXPathPointType : int32 {
    kSmoothPoint = 0,
    kCornerPoint = 1,
    kPlainPoint = 2, ///< It has no direction handles.
};

/// An anchor, and the control points of the curves that arrive (left) and leave (right).
struct LXPathPoint {
    LXPoint left;
    LXPoint anchor;
    LXPoint right;
    LXPathPointType type = kSmoothPoint;

    static constexpr LXPathPoint Plain(const LXPoint& anchor) { return {anchor, anchor, anchor, kPlainPoint}; }

    const LXPoint& GetPoint(PathPointIndex part) const;
    void TransformPoints(const LXMatrix& matrix);
    /// Moves one of its points there: the anchor takes both direction points along. With keepSmooth, a smooth
    /// point turns its other direction point to keep the line through the anchor. The bounds, if any, hold the
    /// moved points.
    void ModifyPoint(PathPointIndex part, const LXPoint& point, bool16 keepSmooth,
                     const LXRect* bounds = nullptr);
    void ModifyAnchorType(LXPathPointType newType) { type = newType; }
    /// Whether one of its points, the anchor first, lies within the tolerance of the rectangle, and which.
    bool HitTest(const LXRect& rect, PathPointIndex& part, LXReal tolerance) const;
};

/// Names a part of a page item: a part of a path, a handle of its box, or a port of a text frame.
struct PointSelector {
    static constexpr int32 kNone = -1;
    // The points of a text frame's ports, whose path is kNone.
    static constexpr int32 kInPort = 0;
    static constexpr int32 kOutPort = 1;

    int32 path = kNone;
    int32 point = kNone;
    PathPointIndex kind = kAnchorPoint;
    ClassID bossClass{};

    bool operator==(const PointSelector&) const = default;
};

/// Receives an outline, between Begin and End.
class IOutlineInfo {
public:
    virtual void Begin() = 0;
    virtual void MoveTo(const LXPoint& point) = 0;
    virtual void LineTo(const LXPoint& point) = 0;
    virtual void CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end) = 0;
    virtual void Close() = 0;
    virtual void End() = 0;

protected:
    ~IOutlineInfo() = default;
};

/// Adds the outline to a port's current path.
class GPortOutlineInfo final : public IOutlineInfo {
public:
    explicit GPortOutlineInfo(IGraphicsPort* port) : fPort(port) {}

    void Begin() override {}
    void MoveTo(const LXPoint& point) override;
    void LineTo(const LXPoint& point) override;
    void CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end) override;
    void Close() override;
    void End() override {}

private:
    IGraphicsPort* fPort;
};

/// The paths of a page item, in its inner coordinates; also those of a command or a tracker.
/// An index must name a path or a point that is there.
class IPathGeometry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16CF};

    virtual int32 GetPathCount() const = 0;
    virtual int32 GetPointCount(int32 path) const = 0;
    /// Segment i leads from point i to the next.
    virtual int32 GetSegmentCount(int32 path) const = 0;
    enum SegmentType : int32 { kLineSegment = 0, kCurveSegment = 1 };
    virtual SegmentType GetSegmentType(int32 path, int32 segment) const = 0;
    virtual bool16 IsPathOpen(int32 path) const = 0;
    virtual LXPathPoint GetPoint(int32 path, int32 point) const = 0;
    /// Direction points included; empty without points.
    virtual LXRect GetBoundingBox(const LXMatrix& matrix = {}) const = 0;
    virtual void GetOutline(IOutlineInfo* outline) const = 0;

    /// Answers the index of a new, open path without points, with room for that many.
    virtual int32 AddPath(int32 pointsToReserve = 0) = 0;
    virtual void AppendPoint(int32 path, const LXPathPoint& point) = 0;
    virtual void SetPoint(int32 path, int32 point, const LXPathPoint& value) = 0;
    virtual void SetPathOpen(int32 path, bool16 open) = 0;
    /// Transforms the selected points; a selected anchor takes its direction points along. With several, a
    /// direction point whose anchor is selected too moves only once.
    virtual void TransformPoints(const R8Vector<PointSelector>& points, const LXMatrix& matrix,
                                 bool16 several) = 0;
    virtual void RemoveAllPaths() = 0;
};

/// Whether the paths, which may be null, have a point of that index on the path of that index.
inline bool HasPoint(const IPathGeometry* paths, int32 path, int32 point)
{
    return paths && path >= 0 && path < paths->GetPathCount() && point >= 0 &&
           point < paths->GetPointCount(path);
}
