/*
 * Gives out the theme's colours through the Windows colour calls, and fills rectangles with
 * brushes made from such colours. A colour has its red and blue swapped on the way out and again
 * when a brush is made.
 */
#include "platform/win32/Brushes.h"

#include "platform/graphics/Port.h"
#include "standin/graphics/Pixels.h"
#include "standin/graphics/Theme.h"
#include "standin/win32/DrawingObjects.h"

namespace {

/// A COLORREF holds its components in the other order: 0xBBGGRR.
RealRVXColor FromColorRef(COLORREF bgr)
{
    // FromRGB takes the lowest byte for blue, so 0x0000FF comes back as pure blue, and the swap
    // below makes it the red that it stands for.
    const RealRVXColor reversed = standin::FromRGB(bgr);
    return {reversed.blue, reversed.green, reversed.red};
}

COLORREF ToColorRef(InterfaceColor id)
{
    const RealRVXColor color = standin::ColorOf(id);
    return standin::ToRGB({color.blue, color.green, color.red});
}

} // namespace

struct OpaqueBrush : standin::DrawingObject {
    explicit OpaqueBrush(COLORREF bgr) : color(FromColorRef(bgr)) {}

    RealRVXColor color;
};

COLORREF GetSysColor(int index)
{
    // An index other than COLOR_HIGHLIGHT gets the panel's fill.
    return ToColorRef(index == COLOR_HIGHLIGHT ? kHiliteFillColor : kPanelFillColor);
}

COLORREF GetBkColor(HDC)
{
    return ToColorRef(kFieldFillColor);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return new OpaqueBrush{color};
}

int FillRect(HDC context, const RECT* rect, HBRUSH brush)
{
    auto* port = reinterpret_cast<IGraphicsPort*>(context);
    if (!port || !brush)
        return 0;

    // Gives the port its earlier state back on return, so the brush's colour does not leak into
    // later drawing.
    const SavedPortState saved{port};
    port->SetRGBColor(brush->color);
    port->FillRect(LXRect{*rect});
    return 1;
}
