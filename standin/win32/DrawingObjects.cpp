/*
 * Implements the Windows rectangle calls as plain arithmetic and the region calls on top of cairo.
 * A region handle points to an OpaqueRegion, which owns one cairo region; ToCairo and FromCairo
 * convert at the border between the two. Construction and destruction of the common base class
 * keep a census of living objects, and DeleteObject ends them.
 */
#include "standin/win32/DrawingObjects.h"

#include "standin/host/Host.h"

#include <algorithm>
#include <cairo.h>

namespace {

standin::Census gDrawingObjects{"region, font or brush"};

/// Regions keep to the coordinates that Windows allows them, so that no width can overflow.
int Limited(int64 coordinate)
{
    // The longest span, from -2^27 to 2^27, is 2^28 and fits an int.
    constexpr int64 kLimit = 1 << 27;
    return static_cast<int>(std::clamp(coordinate, -kLimit, kLimit));
}

cairo_rectangle_int_t ToCairo(const RECT& rect)
{
    // Puts reversed edges in order: left 10 and right 4 become x 4 and width 6. The braces matter,
    // since minmax then answers values and not references to temporaries.
    const auto [left, right] = std::minmax({Limited(rect.left), Limited(rect.right)});
    const auto [top, bottom] = std::minmax({Limited(rect.top), Limited(rect.bottom)});
    return {left, top, right - left, bottom - top};
}

RECT FromCairo(const cairo_rectangle_int_t& rect)
{
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

/// Adds as the processor does, without stopping at the ends.
LONG Plus(LONG coordinate, int64 offset)
{
    // The sum is made in 64 bits and then cut to a LONG, so 2147483647 plus 1 wraps to -2147483648
    // without a signed overflow.
    return static_cast<LONG>(coordinate + offset);
}

} // namespace

struct OpaqueRegion : standin::DrawingObject {
    explicit OpaqueRegion(const cairo_rectangle_int_t& rect) : pixels(cairo_region_create_rectangle(&rect)) {}
    ~OpaqueRegion() override { cairo_region_destroy(pixels); }

    // No rectangles give NULLREGION, one gives SIMPLEREGION, and two or more give COMPLEXREGION,
    // as these constants follow one another.
    int Complexity() const { return NULLREGION + std::min(cairo_region_num_rectangles(pixels), 2); }

    cairo_region_t* pixels;
};

standin::DrawingObject::DrawingObject()
{
    gDrawingObjects.Add();
}

standin::DrawingObject::~DrawingObject()
{
    gDrawingObjects.Remove();
}

std::vector<RECT> standin::RectsOf(HRGN region)
{
    std::vector<RECT> rects;
    for (int i = 0; i < cairo_region_num_rectangles(region->pixels); ++i) {
        cairo_rectangle_int_t rect;
        cairo_region_get_rectangle(region->pixels, i, &rect);
        rects.push_back(FromCairo(rect));
    }
    return rects;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    // Reversed edges count as empty too.
    return rect->left >= rect->right || rect->top >= rect->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    // The right and bottom edges lie outside: a rectangle from 0 to 10 holds 9 but not 10.
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    return SetRect(rect, Plus(rect->left, dx), Plus(rect->top, dy), Plus(rect->right, dx),
                   Plus(rect->bottom, dy));
}

BOOL InflateRect(RECT* rect, int dx, int dy)
{
    // Widening dx to 64 bits before the minus keeps the lowest int from overflowing. Negative
    // amounts shrink the rectangle.
    return SetRect(rect, Plus(rect->left, -int64{dx}), Plus(rect->top, -int64{dy}), Plus(rect->right, dx),
                   Plus(rect->bottom, dy));
}

// The result may be one of the operands, as it is in ScrollWindowEx, because the new edges are all
// worked out before they are assigned.
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b)
{
    *result = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(result))
        *result = {};
    return !IsRectEmpty(result);
}

BOOL UnionRect(RECT* result, const RECT* a, const RECT* b)
{
    // Intersecting b with itself copies it, or gives zeros and FALSE when b is empty as well.
    if (IsRectEmpty(a))
        return IntersectRect(result, b, b);
    if (IsRectEmpty(b))
        return IntersectRect(result, a, a);
    return SetRect(result, std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                   std::max(a->bottom, b->bottom));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return new OpaqueRegion{ToCairo({left, top, right, bottom})};
}

int CombineRgn(HRGN result, HRGN a, HRGN b, int mode)
{
    if (!result || !a || (!b && mode != RGN_COPY))
        return 0;

    // Working on a copy lets the result be the same region as a or b. RGN_COPY needs no case
    // below, since the copy is already its answer.
    cairo_region_t* combined = cairo_region_copy(a->pixels);
    switch (mode) {
    case RGN_AND: cairo_region_intersect(combined, b->pixels); break;
    case RGN_OR: cairo_region_union(combined, b->pixels); break;
    case RGN_XOR: cairo_region_xor(combined, b->pixels); break;
    case RGN_DIFF: cairo_region_subtract(combined, b->pixels); break;
    }
    // The result's handle stays valid; just the cairo region inside it is replaced, and the old
    // one freed.
    cairo_region_destroy(std::exchange(result->pixels, combined));
    return result->Complexity();
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    if (!region)
        return 0;
    cairo_region_translate(region->pixels, Limited(dx), Limited(dy));
    return region->Complexity();
}

int GetRgnBox(HRGN region, RECT* box)
{
    if (!region)
        return 0;

    cairo_rectangle_int_t extents;
    cairo_region_get_extents(region->pixels, &extents);
    *box = region->Complexity() == NULLREGION ? RECT{} : FromCairo(extents);
    return region->Complexity();
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    const cairo_rectangle_int_t area = ToCairo(*rect);
    // ToCairo would turn a reversed rectangle into a real area, so emptiness is tested on the
    // original. A partial overlap is enough for TRUE.
    return region && !IsRectEmpty(rect) &&
           cairo_region_contains_rectangle(region->pixels, &area) != CAIRO_REGION_OVERLAP_OUT;
}

BOOL DeleteObject(HGDIOBJ object)
{
    // The virtual destructor frees what the particular kind of object owns. Deleting null does
    // nothing and answers FALSE.
    delete static_cast<standin::DrawingObject*>(object);
    return object != nullptr;
}
