#pragma once

#include "platform/win32/Windows.h"

#ifndef _WIN32

using HMENU = struct OpaqueMenu*;

// Flags of an item, in the high word of the wParam of WM_MENUSELECT.
inline constexpr UINT MF_DISABLED = 0x02;
inline constexpr UINT MF_POPUP = 0x10;

constexpr std::uint16_t LOWORD(WPARAM value)
{
    return static_cast<std::uint16_t>(value);
}

constexpr std::uint16_t HIWORD(WPARAM value)
{
    return LOWORD(value >> 16);
}

#endif

/// The flags with which WM_MENUSELECT says that the menu has closed.
inline constexpr UINT kMenuClosedFlags = 0xFFFF;
/// The class of the window of an open menu.
inline constexpr WCHAR kMenuWindowClass[] = TEXT("#32768");
/// What such a window is sent when the button comes up over one of its items.
inline constexpr UINT kMenuButtonUpMessage = 0x01EF;
