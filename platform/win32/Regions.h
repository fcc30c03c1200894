#pragma once

#include "platform/win32/Types.h"

#include <memory>
#include <type_traits>

#ifndef _WIN32

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
/// An empty result is all zeros, and answers false. A union leaves an empty operand out.
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* result, const RECT* a, const RECT* b);

// The ways to combine two regions.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// What the calls below answer of the resulting region; 0 means that they failed.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
int CombineRgn(HRGN result, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL RectInRegion(HRGN region, const RECT* rect);
/// Ends a region, font or other drawing object.
BOOL DeleteObject(HGDIOBJ object);

#endif

struct DrawingObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// Owns a region, or none.
using ScopedRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, DrawingObjectDeleter>;

inline ScopedRegion MakeRegion(const RECT& rect = {})
{
    return ScopedRegion{CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom)};
}

/// A copy of the region; none for none.
inline ScopedRegion CopyRegion(HRGN region)
{
    if (!region)
        return nullptr;
    ScopedRegion copy = MakeRegion();
    CombineRgn(copy.get(), region, nullptr, RGN_COPY);
    return copy;
}
