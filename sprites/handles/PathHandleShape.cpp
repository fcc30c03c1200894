/*
 * Draws and hit-tests the anchors, direction lines and outline of an item's paths. Drawing takes
 * the point selection it is handed, lays down the direction lines, then paints the anchors in two
 * passes, unselected and selected. Hit testing works in device space against the path points, and
 * asks the view's own selection whether a direction point counts. The Create and Add helpers
 * extend the port's current path, so their callers must start it and paint what is left in it.
 */
#include "sprites/handles/PathHandleShape.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/selection/ConcreteSelection.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sprites/DeviceSpace.h"
#include "sprites/handles/HandlePainting.h"

#include <ranges>

namespace {

constexpr LXReal kAnchorSize = 3;
constexpr LXReal kPointTolerance = 3;
constexpr LXReal kPointToleranceWithContent = 4;
constexpr LXReal kQuickRejectOutset = 4;
/// Squares are painted this many at a time, so that a long path never makes a huge one in the port.
constexpr int32 kBatchSize = 251;

// Counts down from the last index: 3 gives 2, 1, 0, and 0 gives nothing.
auto Backward(int32 count)
{
    return std::views::iota(0, count) | std::views::reverse;
}

/// What is selected of one path of an item.
class SelectedPath {
public:
    // Borrows the selection and the geometry, so it must not outlive either of them.
    SelectedPath(const IPathPointSelection* selection, const UIDRef& item, const IPathGeometry* geometry,
                 int32 path)
        : fSelection(selection), fItem(item), fGeometry(geometry), fPath(path)
    {
    }

    int32 PointCount() const { return fGeometry->GetPointCount(fPath); }
    int32 SegmentCount() const { return fGeometry->GetSegmentCount(fPath); }
    // A closed path of one point is no loop here, because its point has no neighbour to wrap round
    // to.
    bool IsClosedLoop() const { return !fGeometry->IsPathOpen(fPath) && PointCount() > 1; }
    LXPathPoint GetPoint(int32 point) const { return fGeometry->GetPoint(fPath, point); }

    bool HasAnchor(int32 point) const
    {
        return fSelection->IsPointSelected(fItem, {fPath, point, kAnchorPoint});
    }

    bool HasSegment(int32 segment) const
    {
        // A segment goes by the index of the point it starts from. On an open path with 4 points
        // and 3 segments, index 3 therefore answers false.
        return segment < SegmentCount() &&
               fSelection->IsPointSelected(fItem, {fPath, segment, kSegmentAfterPoint});
    }

    /// Whether the segment is selected, or an anchor at one of its ends.
    bool Touches(int32 segment) const
    {
        // The remainder wraps the closing segment: with 4 points, segment 3 ends at anchor 0.
        return segment < SegmentCount() &&
               (HasAnchor(segment) || HasAnchor((segment + 1) % PointCount()) || HasSegment(segment));
    }

    int32 CountAnchors(int32 limit) const
    {
        int32 count = 0;
        // Stops at the limit, so a caller that needs to tell one anchor from several can pass 2
        // and spare a long path the full count.
        for (int32 point = 0; point < PointCount() && count < limit; ++point)
            count += HasAnchor(point);
        return count;
    }

private:
    const IPathPointSelection* fSelection;
    UIDRef fItem;
    const IPathGeometry* fGeometry;
    int32 fPath;
};

/// The port is in device coordinates.
void AddDirectionHandles(GraphicsData* graphics, const SelectedPath& path, const LXMatrix& innerToDevice)
{
    const int32 count = path.PointCount();
    const int32 selectedCount = path.CountAnchors(count);
    // When every anchor of a path with several points is selected, no direction lines are shown. A
    // lone selected point goes on and shows its own.
    if (selectedCount == count && count > 1)
        return;

    const auto marks = UtilsBoss::QueryUtils<IHandlePathUtils>();
    IGraphicsPort* port = graphics->GetPort();
    const auto addHandle = [&](const LXPoint& anchor, const LXPoint& end) {
        // A direction point that lies on its anchor has no line to show.
        if (end == anchor)
            return;
        port->MoveTo(anchor);
        port->LineTo(end);
        // The points are in device coordinates by now, so the mark gets the identity matrix; the
        // real one would transform them twice.
        marks->AddDirectionMark(graphics->GetPortExtension(), port, LXMatrix{}, end);
    };

    // The first point's incoming segment is the closing one. The loop test comes first, so an
    // empty path never asks about segment -1.
    bool incoming = path.IsClosedLoop() && path.Touches(count - 1);
    for (int32 i = 0; i < count; ++i) {
        const bool outgoing = path.Touches(i);
        if (LXPathPoint point = path.GetPoint(i); point.type != kPlainPoint) {
            point.TransformPoints(innerToDevice);
            const bool isSelected = path.HasAnchor(i);
            // A selected anchor shows both its lines if it is the sole one selected on the path;
            // an unselected anchor shows the line on the side of a touched segment. With anchor 1
            // of an open 4-point path selected, point 0 shows its right line, point 1 both, point
            // 2 its left and point 3 none, provided none of them is plain.
            if (isSelected ? selectedCount == 1 : incoming)
                addHandle(point.anchor, point.left);
            if (isSelected ? selectedCount == 1 : outgoing)
                addHandle(point.anchor, point.right);
        }
        // Has to run for plain points too, since the next point's incoming segment is this one's
        // outgoing segment.
        incoming = outgoing;
    }
}

/// Whether a part that the pointer is on counts as hit. A direction point does beside a selected segment, and
/// at the one selected anchor of its path.
bool HitTestPathDirectionHandles(GraphicsData* graphics, const UIDRef& item, const IPathGeometry* geometry,
                                 int32 pathIndex, int32 pointIndex, PathPointIndex part)
{
    // Anchors can be hit whether or not anything is selected, so no selection is looked up for
    // them.
    if (part == kAnchorPoint)
        return true;

    const auto selection = QueryViewPathPointSelection(graphics->GetView());
    if (!selection || !selection->HasSelectedPoints(item) || !HasPoint(geometry, pathIndex, pointIndex))
        return false;

    const SelectedPath path{selection, item, geometry, pathIndex};
    const LXPathPoint point = path.GetPoint(pointIndex);
    // Matches the drawing, which shows no line for a plain point or for a direction point on its
    // anchor.
    if (point.type == kPlainPoint || point.GetPoint(part) == point.anchor)
        return false;

    if (path.HasAnchor(pointIndex))
        return path.CountAnchors(/*limit=*/2) == 1;
    // The right direction point belongs to the segment after its anchor and the left one to the
    // segment before. The segment itself must be selected; a selected anchor at its other end,
    // which is enough for Touches, is not enough here.
    if (part == kRightDirectionPoint)
        return path.HasSegment(pointIndex);
    if (pointIndex > 0)
        return path.HasSegment(pointIndex - 1);
    // Point 0 has a segment before it when the path is a loop: the closing one, whose index is the
    // last point's.
    return path.IsClosedLoop() && path.HasSegment(path.PointCount() - 1);
}

/// For each path, which of its anchors are in the list.
std::vector<std::vector<bool>> MarkAnchors(const IPathGeometry* geometry, const R8Vector<PointSelector>& list)
{
    // A table of flags, all false at first, spares AddUnselectedAnchors a search of the whole list
    // for each anchor.
    std::vector<std::vector<bool>> isListed;
    for (int32 path = 0; path < geometry->GetPathCount(); ++path)
        isListed.emplace_back(geometry->GetPointCount(path));
    for (const PointSelector& each : list) {
        // The range check keeps the indexing below in bounds if the list names a point that the
        // path does not have.
        if (each.kind == kAnchorPoint && HasPoint(geometry, each.path, each.point))
            isListed[each.path][each.point] = true;
    }
    return isListed;
}

bool AreAnchorsSolid()
{
    return UtilsBoss::QueryUtils<ISolidAnchorUtils>()->PrefersSolidAnchors() &&
           !UtilsBoss::QueryUtils<ILayoutUtils>()->IsPathEditMode();
}

void PaintUnselectedAnchors(IGraphicsPort* port, bool areSolid)
{
    if (!areSolid)
        return FillWhiteAndStroke(port);
    {
        // Filling uses up the path, and the stroke below needs it again.
        const SavedPortState keepsThePath{port};
        port->Fill();
    }
    port->Stroke();
}

} // namespace

PathHandleShape::PathHandleShape(ILXUnknown* boss)
    : CHandleShape(boss), fPathGeometry(Peek<IPathGeometry>(boss))
{
}

void PathHandleShape::GetControlPointPathOutlineInfo(IOutlineInfo* outline)
{
    if (fPathGeometry)
        fPathGeometry->GetOutline(outline);
}

InterfacePtr<ITracker> PathHandleShape::QueryTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                     const PointSelector& hit)
{
    if (auto tracker = QueryAdornmentOrPortTracker(view, where, flags, hit))
        return tracker;
    // Compared as a whole value and not as a bit: any flags other than exactly kMoveItem lead to
    // the path point tracker.
    if (flags != kMoveItem)
        return QueryHandleTracker(kPathPointTrackerKind, view, where, hit);

    const InterfacePtr<IHierarchy> hierarchy{this};
    const bool isSpecialItem = hierarchy && HasInterface(hierarchy->QueryParent(), kSpecialMoveParentMarkerIID);
    return QueryMoveTracker(view, where, flags, isSpecialItem);
}

void PathHandleShape::DrawHandlesImmediate(GraphicsData* graphics, IConcreteSelection* selection, int32)
{
    if (!HasInterface(selection, IPathPointSelection::kIID) || PathCount() == 0)
        return;

    graphics->GetPort()->SetLineWidth(IGraphicsPort::kHairline);
    // Direction lines go first, so that the anchor squares cover the ends where they meet.
    CreateDirectionHandlePaths(graphics, selection);
    CreateAnchorPaths(graphics, selection);
}

void PathHandleShape::DrawPathImmediate(GraphicsData* graphics, int32 flags)
{
    IGraphicsPort* port = graphics->GetPort();
    if (!(flags & kKeepPortState))
        port->SetLineWidth(IGraphicsPort::kHairline);
    port->NewPath();
    CreateControlPath(port);
    port->Stroke();
}

LXRect PathHandleShape::GetBBoxImmediate(const LXMatrix& innerToDevice)
{
    // Relies on PathCount giving 0 when there is no path geometry, because the pointer is used
    // after this test alone.
    return PathCount() == 0 ? kEmptyRect : fPathGeometry->GetBoundingBox(innerToDevice).Grown(kHandleReach);
}

bool16 PathHandleShape::HitTestHandlesImmediate(GraphicsData* graphics, const LXRect& hitRect,
                                                PointSelector* hit)
{
    if (!fPathGeometry)
        return false;

    const LXReal tolerance = HasContent() ? kPointToleranceWithContent : kPointTolerance;
    // Inner to pasteboard, then pasteboard to device; the order matters. The points must end up in
    // the space of the hit rectangle, where the tolerance of 3, or 4 for an item with content, is
    // the same at every zoom.
    const LXMatrix innerToDevice = InnerToPasteboardMatrix(this) * graphics->GetTransform();
    PathPointIndex part = kAnchorPoint;
    for (const int32 path : Backward(PathCount())) {
        for (const int32 index : Backward(fPathGeometry->GetPointCount(path))) {
            LXPathPoint point = fPathGeometry->GetPoint(path, index);
            point.TransformPoints(innerToDevice);
            // When a direction point is refused, the search goes on, so it cannot hide another
            // point that lies under the pointer.
            if (point.HitTest(hitRect, part, tolerance) &&
                HitTestPathDirectionHandles(graphics, GetUIDRef(this), fPathGeometry, path, index, part)) {
                *hit = {path, index, part};
                return true;
            }
        }
    }

    // Tried after every path point, so a point that lies on the centre wins. Path and point are
    // then kNone, which tells the centre from a real anchor.
    if (!HitsCenterHandle(graphics, hitRect))
        return false;
    *hit = {PointSelector::kNone, PointSelector::kNone, kAnchorPoint};
    return true;
}

bool16 PathHandleShape::HitTestPathImmediate(GraphicsData* graphics, const LXRect& hitRect)
{
    if (!fPathGeometry)
        return false;
    if (fGeometry) {
        // A cheap test that saves building a long path. A device box from 0 to 100 is widened to
        // -4 to 104, so a hit rectangle that starts at 110 is turned away here.
        const LXRect onPasteboard = fGeometry->GetBoundingBox(InnerToPasteboardMatrix(this));
        if (!graphics->GetTransform().Transform(onPasteboard).Grown(kQuickRejectOutset).Overlaps(hitRect))
            return false;
    }

    graphics->GetPort()->NewPath();
    CreateControlPath(graphics->GetPort());
    return graphics->GetPortExtension()->PathOutlineHits(hitRect) || HitsCenterHandle(graphics, hitRect);
}

void PathHandleShape::CreateAnchorPaths(GraphicsData* graphics, IConcreteSelection* selection)
{
    const InterfacePtr<IPathPointSelection> points{selection};
    if (!points || !fPathGeometry)
        return;

    const UIDRef item = GetUIDRef(this);
    const R8Vector<PointSelector> selected = points->GetSelectedPoints(item);
    const bool areSolid = AreAnchorsSolid();
    // Solid anchors take the full first pass even when the whole item is selected, so this
    // shortcut is for hollow ones.
    const bool isWhole = !areSolid && points->IsWholeItemSelected(item);
    const auto addCenter = [&] {
        if (ShowsCenterHandle())
            CreateCenterAnchorPath(graphics, kAnchorSize);
    };

    IGraphicsPort* port = graphics->GetPort();
    port->NewPath();
    // With the whole item selected there are no unselected anchors to add, and the paint below
    // finds an empty path.
    if (!isWhole) {
        AddUnselectedAnchors(graphics, selected, areSolid);
        addCenter();
    }
    PaintUnselectedAnchors(port, areSolid);

    port->NewPath();
    AddSelectedAnchors(graphics, selected);
    // The centre follows the anchors: hollow while part of the item is unselected, filled once the
    // whole is selected. In solid mode it is added in both passes.
    if (areSolid || (isWhole && !selected.empty()))
        addCenter();
    port->Fill();
}

void PathHandleShape::CreateDirectionHandlePaths(GraphicsData* graphics, IConcreteSelection* selection)
{
    const InterfacePtr<IPathPointSelection> points{selection};
    const UIDRef item = GetUIDRef(this);
    if (!points || !points->HasSelectedPoints(item))
        return;

    graphics->GetPort()->NewPath();
    const bool isWhole = points->IsWholeItemSelected(item);
    {
        // AddDirectionHandles needs the port in device coordinates, which this object provides
        // until the block ends.
        const DeviceSpace device{graphics->GetPortExtension()};
        for (const int32 index : Backward(PathCount())) {
            // A fully selected item shows no direction lines except on paths of a single point,
            // the same exception that AddDirectionHandles makes.
            if (const SelectedPath path{points, item, fPathGeometry, index}; !isWhole || path.PointCount() <= 1)
                AddDirectionHandles(graphics, path, device.ToDevice());
        }
    }
    graphics->GetPort()->Stroke();
}

void PathHandleShape::CreateSelectedAnchorPath(GraphicsData* graphics, const PointSelector& point,
                                               const LXReal& size)
{
    // A selector that names no existing point adds nothing. The qualified call below keeps to this
    // class's square even if a subclass overrides the method.
    if (VerifySelectedPoint(point))
        PathHandleShape::CreateAnchorPointPath(graphics,
                                               fPathGeometry->GetPoint(point.path, point.point).anchor, size);
}

void PathHandleShape::CreateSelectedAnchorPointDot(GraphicsData* graphics, const PointSelector& point)
{
    if (!VerifySelectedPoint(point))
        return;

    const LXPoint anchor = fPathGeometry->GetPoint(point.path, point.point).anchor;
    // The line has no length; it just adds the anchor to the path for the caller to stroke.
    graphics->GetPort()->MoveTo(anchor);
    graphics->GetPort()->LineTo(anchor);
}

void PathHandleShape::CreateAnchorPointPath(GraphicsData* graphics, const LXPoint& point, const LXReal& size)
{
    UtilsBoss::QueryUtils<IHandlePathUtils>()->AddSquare(graphics->GetPortExtension(), graphics->GetPort(),
                                                         point, size, IHandlePathUtils::kForDrawing);
}

void PathHandleShape::CreateCenterAnchorPath(GraphicsData* graphics, const LXReal& size)
{
    if (fGeometry)
        CreateAnchorPointPath(graphics, fGeometry->GetBoundingBox().Center(), size);
}

void PathHandleShape::CreateDirectionPointPath(GraphicsData* graphics, const LXPoint& point)
{
    UtilsBoss::QueryUtils<IHandlePathUtils>()->AddDirectionMark(graphics->GetPortExtension(),
                                                                graphics->GetPort(), point);
}

void PathHandleShape::CreateControlPath(IGraphicsPort* port)
{
    GPortOutlineInfo outline{port};
    // The qualified call keeps the painted and hit-tested path to this class's outline, whatever a
    // subclass reports to other callers.
    PathHandleShape::GetControlPointPathOutlineInfo(&outline);
}

bool16 PathHandleShape::VerifySelectedPoint(const PointSelector& point) const
{
    return HasPoint(fPathGeometry, point.path, point.point);
}

/// Leaves the last batch for the caller to paint. Solid anchors all look alike, so then none is left out.
void PathHandleShape::AddUnselectedAnchors(GraphicsData* graphics, const R8Vector<PointSelector>& selected,
                                           bool areSolid)
{
    const auto marks = UtilsBoss::QueryUtils<IHandlePathUtils>();
    const auto isSelected = MarkAnchors(fPathGeometry, selected);
    IGraphicsPort* port = graphics->GetPort();
    IPortExtension* extension = graphics->GetPortExtension();
    const DeviceSpace device{extension};

    int32 added = 0;
    for (const int32 path : Backward(PathCount())) {
        for (const int32 point : Backward(fPathGeometry->GetPointCount(path))) {
            if (!areSolid && isSelected[path][point])
                continue;

            marks->AddAnchorSquare(extension, port, device.ToDevice(),
                                   fPathGeometry->GetPoint(path, point).anchor, kAnchorSize,
                                   IHandlePathUtils::kForDrawing);
            // With 600 anchors, batches are painted after 251 and 502, and the last 98 stay in the
            // path for the caller. At exactly 502 the path left over is empty.
            if (++added % kBatchSize == 0) {
                PaintUnselectedAnchors(port, areSolid);
                port->NewPath();
            }
        }
    }
}

/// Leaves the last batch for the caller to fill.
void PathHandleShape::AddSelectedAnchors(GraphicsData* graphics, const R8Vector<PointSelector>& selected)
{
    int32 added = 0;
    for (const PointSelector& point : std::views::reverse(selected)) {
        // A segment's selector carries the index of its start point, but that does not make the
        // anchor there a selected one.
        if (point.kind == kSegmentAfterPoint)
            continue;

        CreateSelectedAnchorPath(graphics, point, kAnchorSize);
        // Selectors that name no existing point are counted as well, so a batch may hold fewer
        // than 251 squares but never more.
        if (++added % kBatchSize == 0) {
            graphics->GetPort()->Fill();
            graphics->GetPort()->NewPath();
        }
    }
}

bool PathHandleShape::HitsCenterHandle(GraphicsData* graphics, const LXRect& hitRect)
{
    // Must be false for an item without geometry, since the box is read below with no other check.
    if (!ShowsCenterHandle())
        return false;

    const LXPoint center = TransformInnerPointToPasteboard(this, fGeometry->GetBoundingBox().Center());
    return HitTestOneHandle(graphics, hitRect, center, LXRect::kCenter);
}
