#include "platform/win32/Brushes.h"

#include "platform/graphics/Port.h"
#include "standin/graphics/Pixels.h"
#include "standin/graphics/Theme.h"
#include "standin/win32/DrawingObjects.h"

struct OpaqueBrush : standin::DrawingObject {
    explicit OpaqueBrush(COLORREF bgr)
        : color{(bgr & 0xFF) / 255.0, (bgr >> 8 & 0xFF) / 255.0, (bgr >> 16) / 255.0}
    {
    }

    RealRVXColor color;
};

namespace {

COLORREF ToColorRef(InterfaceColor id)
{
    const RealRVXColor color = standin::ColorOf(id);
    return standin::ToRGB({color.blue, color.green, color.red});
}

} // namespace

COLORREF GetSysColor(int index)
{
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

    const SavedPortState saved{port};
    port->SetRGBColor(brush->color);
    port->FillRect(LXRect{*rect});
    return 1;
}
