/*
 * Transforms four-cornered figures, finds the rectangle around them and works out the matrix that
 * carries one triangle onto another.
 */
#include "platform/host/layout/Figures.h"

LXPolygon4 LXPolygon4::Transformed(const LXMatrix& matrix) const
{
    LXPolygon4 result = *this;
    for (LXPoint& corner : result.corners)
        corner = matrix.Transform(corner);
    return result;
}

LXRect LXPolygon4::GetContainingRect() const
{
    LXRect bounds{corners[0], corners[0]};
    for (const LXPoint& corner : corners)
        bounds.Include(corner);
    return bounds;
}

LXMatrix MoveTriangleMatrix(const LXTriangle& from, const LXTriangle& to)
{
    const auto fromUnitTriangle = [](const LXTriangle& triangle) {
        const LXPoint first = triangle[1] - triangle[0];
        const LXPoint second = triangle[2] - triangle[0];
        // Takes (0, 0), (1, 0) and (0, 1) to the triangle's three corners.
        return LXMatrix{first.x, first.y, second.x, second.y, triangle[0].x, triangle[0].y};
    };
    const auto toUnitTriangle = fromUnitTriangle(from).Inverse();
    // A triangle with its corners in line has no inverse; then only the first corner is matched,
    // by a move.
    return toUnitTriangle ? *toUnitTriangle * fromUnitTriangle(to) : LXMatrix::Translation(to[0] - from[0]);
}
