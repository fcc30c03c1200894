/*
 * Scrolls the pixels of a window's surface and reports the strips that this uncovers, as a region
 * and as a bounding box.
 */
#include "platform/win32/Scrolling.h"

#include "standin/toolkit/Window.h"
#include "standin/win32/WindowTable.h"

using namespace standin;

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* area, const RECT* clip, HRGN uncovered,
                   RECT* uncoveredBox, UINT flags)
{
    const NativeWindow* native = The<WindowTable>().Find(window);
    const InterfacePtr<WindowSurface> surface{native ? native->content.Get() : nullptr};
    if (!surface)
        return 0;

    RECT box = area ? *area : surface->GetPixels().Bounds();
    if (clip)
        IntersectRect(&box, &box, clip);
    const ScopedRegion strips = surface->ScrollPixels({dx, dy}, box, (flags & SW_INVALIDATE) != 0);
    // The caller may pass no region, in which case CombineRgn does nothing.
    CombineRgn(uncovered, strips.get(), nullptr, RGN_COPY);
    // Box is free for reuse by now.
    return GetRgnBox(strips.get(), uncoveredBox ? uncoveredBox : &box);
}
