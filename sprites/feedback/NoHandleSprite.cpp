/*
 * Draws a tracker's path without marks on its points, or as a grid of scaled copies when the
 * tracker has a creation grid. CreateTrackerPaths chooses between the two, and CreateHandlePaths
 * adds just a mark at the centre. DrawSpriteHandles adds smart dimensions to what CSprite draws.
 * GetTrackerBounds widens the area of CSprite to match these additions.
 */
#include "sprites/feedback/NoHandleSprite.h"

#include "platform/host/tracking/TrackerData.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/SmartDimensions.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

using CreationGrid = IDynamicTrackerData::CreationGrid;

// The port's current point must already be the first anchor. Plain points count as having no
// directions, and with none on either side a straight line is enough.
void AddSegment(IGraphicsPort* port, const LXPathPoint& from, const LXPathPoint& to)
{
    const LXPoint leaving = from.type == kPlainPoint ? from.anchor : from.right;
    const LXPoint arriving = to.type == kPlainPoint ? to.anchor : to.left;
    if (leaving == from.anchor && arriving == to.anchor)
        port->LineTo(to.anchor);
    else
        port->CurveTo(leaving, arriving, to.anchor);
}

void AddPathGeometryToPort(IGraphicsPort* port, const IPathGeometry* paths)
{
    for (int32 path = 0; path < paths->GetPathCount(); ++path) {
        const int32 count = paths->GetPointCount(path);
        // An empty path has no first point to move to, and its count would be a zero divisor
        // below.
        if (count == 0)
            continue;

        port->MoveTo(paths->GetPoint(path, 0).anchor);
        // The remainder joins the last segment of a closed path to its start: with 4 points,
        // segment 3 runs to point 0.
        for (int32 i = 0; i < paths->GetSegmentCount(path); ++i)
            AddSegment(port, paths->GetPoint(path, i), paths->GetPoint(path, (i + 1) % count));
        if (!paths->IsPathOpen(path))
            port->ClosePath();
    }
}

std::optional<CreationGrid> GridOf(const ILXUnknown* tracker)
{
    const InterfacePtr<IDynamicTrackerData> drag{tracker};
    return drag ? drag->GetGrid() : std::nullopt;
}

/// Nothing when there are no cells, or they are too small to see. A thin cell becomes a line.
std::optional<LXPoint> GetCellSize(const CreationGrid& grid, const LXRect& frame)
{
    constexpr LXReal kVisibleSize = 1;
    constexpr LXReal kLineSize = 0.01;
    // This also keeps the divisions below from dividing by zero.
    if (grid.rows < 1 || grid.columns < 1)
        return std::nullopt;

    // A frame 100 wide with insets of 5 and 5, 3 columns and a gutter of 6 gives (100 - 10 - 12) /
    // 3 = 26.
    const LXReal width =
        (frame.Width() - grid.insets.left - grid.insets.right - (grid.columns - 1) * grid.horizontalGutter) /
        grid.columns;
    const LXReal height =
        (frame.Height() - grid.insets.top - grid.insets.bottom - (grid.rows - 1) * grid.verticalGutter) /
        grid.rows;
    if (RealLess(width, kVisibleSize) && RealLess(height, kVisibleSize))
        return std::nullopt;
    // A side below 1 becomes 0.01 if the other is above 1, so 0.5 by 20 gives 0.01 by 20. The same
    // goes for a negative side, which insets wider than the frame produce.
    return LXPoint{RealLess(width, kVisibleSize) && RealLess(kVisibleSize, height) ? kLineSize : width,
                   RealLess(height, kVisibleSize) && RealLess(kVisibleSize, width) ? kLineSize : height};
}

/// Draws the paths, which fill the frame, scaled into the cell; without paths, the cell itself.
void DrawCell(IGraphicsPort* port, const IPathGeometry* paths, const LXRect& frame, const LXRect& cell)
{
    const auto cornersOf = [](const LXRect& rect) {
        return LXTriangle{rect.LeftTop(), LXPoint{rect.right, rect.top}, rect.RightBottom()};
    };

    const SavedPortState saved{port};
    port->NewPath();
    if (paths) {
        // Three corners fix both the scaling and the shift. Concat adds to the port's matrix, so
        // the state is saved for each cell and not once for the grid.
        port->Concat(MoveTriangleMatrix(cornersOf(frame), cornersOf(cell)));
        AddPathGeometryToPort(port, paths);
    } else {
        port->RectPath(cell);
    }
    port->Stroke();
}

void DrawGrid(IGraphicsPort* port, const IPathGeometry* paths, const CreationGrid& grid)
{
    LXRect frame = paths ? paths->GetBoundingBox() : kZeroRect;
    // Paths without any extent fall back on the grid's own frame, just as missing paths do.
    if (frame == kZeroRect)
        frame = grid.frame;
    const auto size = GetCellSize(grid, frame);
    if (frame == kZeroRect || !size)
        return;

    LXPoint at{0, frame.top + grid.insets.top};
    // Fractions are dropped in the comparison, so a row that starts at 100.9 is still drawn in a
    // frame that ends at 100.2.
    for (int32 row = 0; row < grid.rows && std::trunc(at.y) <= std::trunc(frame.bottom); ++row) {
        at.x = frame.left + grid.insets.left;
        for (int32 column = 0; column < grid.columns && std::trunc(at.x) <= std::trunc(frame.right); ++column) {
            DrawCell(port, paths, frame, {at, at + *size});
            at.x += size->x + grid.horizontalGutter;
        }
        at.y += size->y + grid.verticalGutter;
    }
}

} // namespace

LXRect NoHandleSprite::GetTrackerBounds(IGraphicsContext* context, int32 flags)
{
    LXRect bounds = CSprite::GetTrackerBounds(context, flags);
    if (!context || !fView)
        return bounds;

    const LXRect wholeView{fView->GetBBox()};
    // The whole view is joined in here, so the grid is not looked at when smart dimensions are
    // shown.
    if (fSmartDimensionsShown)
        return Union(bounds, wholeView);
    if (const auto grid = GridOf(this); grid && !grid->frame.IsEmpty())
        bounds = Union(bounds, context->GetTransform().Transform(grid->frame));
    return HasItemsOfEqualSize(this, fView) ? Union(bounds, wholeView) : bounds;
}

void NoHandleSprite::DrawSpriteHandles(IGraphicsContext* context, int32 flags, const LXMatrix* matrix)
{
    CSprite::DrawSpriteHandles(context, flags, matrix);
    DrawSmartDimensions(context->GetPort(), fItemList, Peek<IPathGeometry>(this), fView, fSmartDimensionsShown);
}

void NoHandleSprite::CreateTrackerPaths(IGraphicsContext* context)
{
    const InterfacePtr<IPathGeometry> paths{this};
    // DrawGrid strokes cell by cell, while a plain path is only added here and left for the caller
    // to stroke.
    if (const auto grid = GridOf(this))
        DrawGrid(context->GetPort(), paths, *grid);
    else if (paths)
        AddPathGeometryToPort(context->GetPort(), paths);
}

void NoHandleSprite::CreateHandlePaths(IGraphicsContext* context, bool16)
{
    // The direction flag is ignored, so the mark is the same in the filling and in the stroking
    // pass.
    if (const InterfacePtr<IPathGeometry> paths{this})
        DrawCenterX(context->GetPort(), paths->GetBoundingBox().Center());
}
