#pragma once

#include "platform/host/Geometry.h"

#include <array>

/// A straight line between two points.
struct LXLineSeg {
    LXPoint from;
    LXPoint to;

    LXReal Left() const { return std::min(from.x, to.x); }
    LXReal Top() const { return std::min(from.y, to.y); }
    LXReal Right() const { return std::max(from.x, to.x); }
    LXReal Bottom() const { return std::max(from.y, to.y); }
};

/// Four corners. Those of a rectangle run clockwise from its top-left one.
struct LXPolygon4 {
    std::array<LXPoint, 4> corners;

    LXPolygon4() = default;
    explicit LXPolygon4(const LXRect& rect)
        : corners{rect.LeftTop(), {rect.right, rect.top}, rect.RightBottom(), {rect.left, rect.bottom}}
    {
    }

    const LXPoint& operator[](std::size_t index) const { return corners[index]; }
    [[nodiscard]] LXPolygon4 Transformed(const LXMatrix& matrix) const;
    LXRect GetContainingRect() const;
};

using LXTriangle = std::array<LXPoint, 3>;

/// Carries the corners of one triangle onto those of another. From a flat one it only moves the first corner.
LXMatrix MoveTriangleMatrix(const LXTriangle& from, const LXTriangle& to);
