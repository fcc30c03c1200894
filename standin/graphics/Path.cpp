/*
 * Collects figures of straight lines with their common bounds, and tests them against rectangles.
 * New figures come from MoveTo, which gives them their first point, so front and back can be used
 * on any figure. Adding to a closed figure begins a new one at its first point.
 */
#include "standin/graphics/Path.h"

namespace standin {

namespace {

LXReal Distance(const LXPoint& a, const LXPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Positive when the point lies on one side of the line, negative on the other.
LXReal SideOf(const LXPoint& from, const LXPoint& to, const LXPoint& point)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool LineCrosses(const LXPoint& from, const LXPoint& to, const LXRect& rect)
{
    // The corners alone cannot tell where a line ends. The line from (0, 0) to (1, 1) would
    // otherwise cross a rectangle around (5, 5).
    if (!Union({from, from}, {to, to}).Overlaps(rect))
        return false;

    const auto side = [&](LXRect::PointIndex corner) { return SideOf(from, to, rect.GetPoint(corner)); };
    const auto [least, most] = std::minmax({side(LXRect::kLeftTop), side(LXRect::kRightTop),
                                            side(LXRect::kRightBottom), side(LXRect::kLeftBottom)});
    // Corners on both sides mean a crossing, and a corner exactly on the line counts as one.
    return least <= 0 && most >= 0;
}

} // namespace

void Path::MoveTo(const LXPoint& point)
{
    fFigures.push_back({{point}});
    Include(point);
}

void Path::LineTo(const LXPoint& point)
{
    if (fFigures.empty())
        return MoveTo(point);
    // The point is copied first, because MoveTo grows fFigures and can move the figure it comes
    // from.
    if (fFigures.back().isClosed)
        MoveTo(LXPoint{fFigures.back().points.front()});

    fFigures.back().points.push_back(point);
    Include(point);
}

void Path::CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end)
{
    if (fFigures.empty())
        MoveTo(firstControl);

    // Read only before the loop, since LineTo can invalidate the reference.
    const Figure& figure = fFigures.back();
    const LXPoint start = figure.isClosed ? figure.points.front() : figure.points.back();
    const LXReal length =
        Distance(start, firstControl) + Distance(firstControl, secondControl) + Distance(secondControl, end);
    // The way along the control points is at least as long as the curve. A length of 100 gives 20
    // steps, and from 4096 on it stays at 128. The minimum of 1 makes even a curve without length
    // add its end.
    const int32 steps = std::clamp(Saturate(2 * std::sqrt(length)), 1, 128);

    for (int32 i = 1; i <= steps; ++i) {
        const LXReal t = LXReal(i) / steps;
        const LXReal s = 1 - t;
        LineTo(start * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
               end * (t * t * t));
    }
    Include(firstControl);
    Include(secondControl);
}

void Path::Close()
{
    if (!fFigures.empty())
        fFigures.back().isClosed = true;
}

bool Path::AreaHits(const LXRect& rect) const
{
    // If no edge touches the rectangle, it lies wholly inside or wholly outside, so its centre
    // decides for all of it.
    return AnyLineCrosses(rect, /*closeAll=*/true) || WindingAround(rect.Center()) != 0;
}

void Path::Include(const LXPoint& point)
{
    fBounds = Union(fBounds.value_or(LXRect{point, point}), {point, point});
}

bool Path::AnyLineCrosses(const LXRect& rect, bool closeAll) const
{
    for (const auto& [points, isClosed] : fFigures) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (LineCrosses(points[i - 1], points[i], rect))
                return true;
        }
        if ((isClosed || closeAll) && LineCrosses(points.back(), points.front(), rect))
            return true;
    }
    return false;
}

int32 Path::WindingAround(const LXPoint& point) const
{
    int32 winding = 0;
    for (const Figure& figure : fFigures) {
        // Starting from the last point closes the figure, whether or not Close was called.
        LXPoint from = figure.points.back();
        for (const LXPoint& to : figure.points) {
            // One end counts at the point's own height and the other does not, so a corner at that
            // height is not counted for both its edges.
            if (from.y <= point.y && to.y > point.y && SideOf(from, to, point) > 0)
                ++winding;
            if (from.y > point.y && to.y <= point.y && SideOf(from, to, point) < 0)
                --winding;
            from = to;
        }
    }
    return winding;
}

} // namespace standin
