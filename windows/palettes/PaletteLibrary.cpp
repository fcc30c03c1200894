#include "windows/palettes/PaletteLibrary.h"

RECT SysRectFromFloatLTWH(float left, float top, float width, float height)
{
    const auto farEdge = [](float start, float length) {
        return Saturate(static_cast<double>(Saturate(start)) + Saturate(length));
    };
    return {Saturate(left), Saturate(top), farEdge(left, width), farEdge(top, height)};
}

namespace palette_library {

HWND WorkspaceWidget()
{
    HWND workspace = nullptr;
    ZEPGetWorkspaceTarget(&workspace);
    return workspace;
}

HWND ParentOf(HWND widget)
{
    return Ask(ZEPWidgetGetParent, widget);
}

HWND NthChildOf(HWND widget, uint32 index)
{
    HWND child = nullptr;
    ZEPWidgetGetNthChild(widget, index, &child);
    return child;
}

RECT ToSysRect(const ZEPBounds& bounds)
{
    return SysRectFromFloatLTWH(bounds.left, bounds.top, bounds.width, bounds.height);
}

POINT ToSysPoint(const ZEPPoint& point)
{
    return {Saturate(point.x), Saturate(point.y)};
}

SysSize ToSysSize(const ZEPSize& size)
{
    return {Saturate(size.width), Saturate(size.height)};
}

ZEPBounds ToZEP(const RECT& rect)
{
    return {static_cast<float>(rect.left), static_cast<float>(rect.top),
            static_cast<float>(int64{rect.right} - rect.left),
            static_cast<float>(int64{rect.bottom} - rect.top)};
}

ZEPPoint ToZEP(const POINT& point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

ZEPSize ToZEP(const SysSize& size)
{
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

} // namespace palette_library
