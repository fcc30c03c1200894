/*
 * Does the arithmetic of points, rects and matrices in real coordinates, and converts the results
 * to the system's integers. Overlap, conversion and matrix equality allow for kRealTolerance, so
 * tiny rounding differences don't change an answer. In a matrix product the left one is applied
 * first, and Inverse relies on that order.
 */
#include "platform/host/Geometry.h"

#include <numbers>

void LXPoint::ConstrainTo(const LXRect& bounds)
{
    // The maximum is taken last, so left wins should right be smaller than left; the same holds
    // for top below.
    x = std::max(std::min(x, bounds.right), bounds.left);
    y = std::max(std::min(y, bounds.bottom), bounds.top);
}

LXPoint LXRect::GetPoint(PointIndex index) const
{
    const LXPoint center = Center();
    // The order has to match that of PointIndex, which is the subscript here: the middles of the
    // sides, then the corners.
    const LXPoint points[] = {{center.x, top}, {left, center.y}, {center.x, bottom}, {right, center.y},
                              {left, top},     {right, top},     {right, bottom},    {left, bottom}};
    return index >= kTop && index < kCenter ? points[index] : center;
}

bool LXRect::PointIn(const LXPoint& point) const
{
    // The point becomes a rect without size, so points on the edges are inside too.
    return Overlaps({point, point});
}

bool LXRect::Overlaps(const LXRect& other) const
{
    return other.left <= right + kRealTolerance && left <= other.right + kRealTolerance &&
           other.top <= bottom + kRealTolerance && top <= other.bottom + kRealTolerance;
}

void LXRect::Normalize()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void LXRect::Include(const LXPoint& point)
{
    *this = Union(*this, {point, point});
}

LXRect Union(const LXRect& a, const LXRect& b)
{
    // Rects without area count as well: (0, 0, 0, 0) with (5, 5, 9, 9) gives (0, 0, 9, 9). Include
    // needs this, as it adds a point as such a rect.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

LXRect UnionOfAreas(const LXRect& a, const LXRect& b)
{
    return b.IsEmpty() ? a : a.IsEmpty() ? b : Union(a, b);
}

LXRect Intersection(const LXRect& a, const LXRect& b, const LXRect& withoutOverlap)
{
    if (!a.Overlaps(b))
        return withoutOverlap;
    // Rects that merely touch get this far: (0, 0, 4, 4) and (4, 0, 8, 4) give (4, 0, 4, 4), not
    // withoutOverlap.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

RECT ToSys(const LXRect& rect)
{
    const POINT leftTop = ToSys(rect.LeftTop());
    // Rounding outward covers the whole rect: a right edge of 10.3 becomes 11. The tolerance keeps
    // an edge that is a hair above 10 from gaining a pixel.
    return {leftTop.x, leftTop.y, Saturate(std::ceil(rect.right - kRealTolerance)),
            Saturate(std::ceil(rect.bottom - kRealTolerance))};
}

POINT ToSys(const LXPoint& point)
{
    return {Saturate(std::floor(point.x + kRealTolerance)), Saturate(std::floor(point.y + kRealTolerance))};
}

LXMatrix LXMatrix::Rotation(LXReal degrees)
{
    const LXReal radians = degrees * std::numbers::pi / 180;
    // A turn by 90 degrees takes (1, 0) to (0, 1), which looks clockwise where y grows downward.
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

LXRect LXMatrix::Transform(const LXRect& rect) const
{
    const LXPoint corner = Transform(rect.LeftTop());
    // Starting from a transformed corner, not from a rect of zeros, keeps the origin out of the
    // bounds.
    LXRect bounds{corner, corner};
    bounds.Include(Transform(LXPoint{rect.right, rect.top}));
    bounds.Include(Transform(LXPoint{rect.left, rect.bottom}));
    bounds.Include(Transform(rect.RightBottom()));
    return bounds;
}

std::optional<LXMatrix> LXMatrix::Inverse() const
{
    const LXReal determinant = a * d - b * c;
    // Dividing by a determinant near zero would give huge or infinite entries, so a matrix that
    // flattens the plane has no inverse.
    if (!std::isfinite(determinant) || std::abs(determinant) < kRealTolerance * kRealTolerance)
        return std::nullopt;

    const LXMatrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The move is undone before the linear part. If x is doubled and moved by 10, 3 becomes 16;
    // back again, 16 - 10 = 6, and half of that is 3.
    return Translation({-tx, -ty}) * linear;
}

LXMatrix LXMatrix::operator*(const LXMatrix& then) const
{
    // The first offset passes through the second matrix: a move by 5 and then a doubling gives an
    // offset of 10.
    const LXPoint offset = then.Transform(LXPoint{tx, ty});
    return {a * then.a + b * then.c,
            a * then.b + b * then.d,
            c * then.a + d * then.c,
            c * then.b + d * then.d,
            offset.x,
            offset.y};
}

bool LXMatrix::operator==(const LXMatrix& other) const
{
    return RealsEqual(a, other.a) && RealsEqual(b, other.b) && RealsEqual(c, other.c) &&
           RealsEqual(d, other.d) && RealsEqual(tx, other.tx) && RealsEqual(ty, other.ty);
}
