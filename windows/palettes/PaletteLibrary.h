#pragma once

#include "core/plugin/Export.h"
#include "platform/palette/CorvaneZep.h"
#include "platform/palette/PaletteRef.h"

// Small conveniences for calling the palette library.

/// The rectangle with these bounds, each of the four truncated toward zero first.
GIZMOTRAY_EXPORT RECT SysRectFromFloatLTWH(float left, float top, float width, float height);

namespace palette_library {

/// What a query writes through its last parameter; the cleared value when it fails.
template <class Result>
Result Ask(ZEPStatus (*query)(HWND, Result*), HWND widget, Result result = {})
{
    query(widget, &result);
    return result;
}

// Each answers null when the library has, or makes, no such widget.
HWND WorkspaceWidget();
HWND ParentOf(HWND widget);
HWND NthChildOf(HWND widget, uint32 index);

inline uint32 ChildCountOf(HWND widget)
{
    return Ask(ZEPWidgetGetChildCount, widget);
}

// The library reckons in floats, and the host in whole pixels.
RECT ToSysRect(const ZEPBounds& bounds);
POINT ToSysPoint(const ZEPPoint& point);
SysSize ToSysSize(const ZEPSize& size);
ZEPBounds ToZEP(const RECT& rect);
ZEPPoint ToZEP(const POINT& point);
ZEPSize ToZEP(const SysSize& size);

} // namespace palette_library
