#pragma once

#include "platform/host/Types.h"
#include "platform/win32/Types.h"

#include <algorithm>
#include <cmath>
#include <optional>

/// The unit of all coordinates and sizes. Y grows downward.
using LXReal = double;

/// Reals that are closer than this count as equal.
inline constexpr LXReal kRealTolerance = 1e-8;

constexpr bool RealsEqual(LXReal a, LXReal b)
{
    return a - b < kRealTolerance && b - a < kRealTolerance;
}

/// Whether a is below b by more than the tolerance.
constexpr bool RealLess(LXReal a, LXReal b)
{
    return a < b - kRealTolerance;
}

struct LXRect;

struct LXPoint {
    LXReal x = 0;
    LXReal y = 0;

    constexpr LXPoint() = default;
    constexpr LXPoint(LXReal x, LXReal y) : x(x), y(y) {}
    constexpr explicit LXPoint(POINT point) : x(point.x), y(point.y) {}

    /// Moves the point to the nearest place inside the rectangle.
    void ConstrainTo(const LXRect& bounds);

    constexpr bool operator==(const LXPoint& other) const
    {
        return RealsEqual(x, other.x) && RealsEqual(y, other.y);
    }
    constexpr LXPoint operator+(const LXPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr LXPoint operator-(const LXPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr LXPoint operator-() const { return {-x, -y}; }
    constexpr LXPoint operator*(LXReal factor) const { return {x * factor, y * factor}; }
    constexpr LXPoint& operator+=(const LXPoint& other) { return *this = *this + other; }
    constexpr LXPoint& operator-=(const LXPoint& other) { return *this = *this - other; }
};

struct LXRect {
    /// The middles of the sides, the corners and the centre.
    enum PointIndex : int32 {
        kTop,
        kLeft,
        kBottom,
        kRight,
        kLeftTop,
        kRightTop,
        kRightBottom,
        kLeftBottom,
        kCenter
    };

    LXReal left = 0;
    LXReal top = 0;
    LXReal right = 0;
    LXReal bottom = 0;

    constexpr LXRect() = default;
    constexpr LXRect(LXReal left, LXReal top, LXReal right, LXReal bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }
    constexpr LXRect(const LXPoint& leftTop, const LXPoint& rightBottom)
        : LXRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y)
    {
    }
    constexpr explicit LXRect(const RECT& rect) : LXRect(rect.left, rect.top, rect.right, rect.bottom) {}

    constexpr LXReal Width() const { return right - left; }
    constexpr LXReal Height() const { return bottom - top; }
    constexpr LXPoint Dimensions() const { return {Width(), Height()}; }
    constexpr LXPoint LeftTop() const { return {left, top}; }
    constexpr LXPoint RightBottom() const { return {right, bottom}; }
    constexpr LXPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    LXPoint GetPoint(PointIndex index) const;
    static constexpr PointIndex IndexToPointIndex(int32 index) { return static_cast<PointIndex>(index); }

    /// Whether it lacks width or height.
    constexpr bool IsEmpty() const { return !RealLess(left, right) || !RealLess(top, bottom); }
    /// The edges count as inside.
    bool PointIn(const LXPoint& point) const;
    /// Edges that only touch count.
    bool Overlaps(const LXRect& other) const;

    constexpr void MoveTo(const LXPoint& leftTop) { *this = {leftTop, leftTop + Dimensions()}; }
    /// Negative amounts grow the rectangle.
    constexpr void Inset(LXReal dx, LXReal dy) { *this = {left + dx, top + dy, right - dx, bottom - dy}; }
    /// Larger by that much on every side.
    [[nodiscard]] constexpr LXRect Grown(LXReal by) const
    {
        return {left - by, top - by, right + by, bottom + by};
    }
    /// Swaps edges so that left is not beyond right, nor top beyond bottom.
    void Normalize();
    /// Grows just enough to hold the point.
    void Include(const LXPoint& point);

    constexpr LXRect operator+(const LXPoint& offset) const
    {
        return {LeftTop() + offset, RightBottom() + offset};
    }
    constexpr LXRect operator-(const LXPoint& offset) const { return *this + -offset; }
    constexpr bool operator==(const LXRect& other) const
    {
        return LeftTop() == other.LeftTop() && RightBottom() == other.RightBottom();
    }
};

inline constexpr LXPoint kZeroPoint;
inline constexpr LXPoint kInvalidPoint{-1e30, -1e30};
inline constexpr LXRect kZeroRect;
inline constexpr LXRect kEmptyRect;

/// The smallest rectangle that holds both.
LXRect Union(const LXRect& a, const LXRect& b);
/// The same, but one that is empty is left out.
LXRect UnionOfAreas(const LXRect& a, const LXRect& b);
/// What both cover; the third argument when they don't overlap.
LXRect Intersection(const LXRect& a, const LXRect& b, const LXRect& withoutOverlap = kEmptyRect);

/// The pixels that the rectangle touches: it is rounded outwards.
RECT ToSys(const LXRect& rect);
/// The pixel that the point lies in.
POINT ToSys(const LXPoint& point);

namespace ksacore::geom {

/// The toolkit's map, which neither turns nor shears.
template <class Real>
struct ScaleMatrixT {
    Real sx = 1;
    Real sy = 1;
    Real tx = 0;
    Real ty = 0;
};

} // namespace ksacore::geom

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct LXMatrix {
    LXReal a = 1;
    LXReal b = 0;
    LXReal c = 0;
    LXReal d = 1;
    LXReal tx = 0;
    LXReal ty = 0;

    static constexpr LXMatrix Translation(const LXPoint& offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr LXMatrix Scaling(LXReal x, LXReal y) { return {x, 0, 0, y, 0, 0}; }
    /// A positive angle turns the x axis toward the y axis: clockwise on the screen.
    static LXMatrix Rotation(LXReal degrees);

    /// Each adds a step after those that the matrix already makes.
    void Translate(const LXPoint& offset) { *this = *this * Translation(offset); }
    void Scale(LXReal x, LXReal y) { *this = *this * Scaling(x, y); }
    void Rotate(LXReal degrees) { *this = *this * Rotation(degrees); }

    [[nodiscard]] constexpr LXPoint Transform(const LXPoint& point) const
    {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The bounds of the transformed corners.
    [[nodiscard]] LXRect Transform(const LXRect& rect) const;
    /// Nothing when the matrix flattens the plane.
    [[nodiscard]] std::optional<LXMatrix> Inverse() const;
    /// How much the matrix stretches the x and the y axis.
    LXPoint GetScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    ksacore::geom::ScaleMatrixT<float> GetUIMatrixF32() const
    {
        return {float(a), float(d), float(tx), float(ty)};
    }
    bool IsIdentity() const { return *this == LXMatrix{}; }

    /// First this matrix, then the other.
    LXMatrix operator*(const LXMatrix& then) const;
    bool operator==(const LXMatrix& other) const;
};
