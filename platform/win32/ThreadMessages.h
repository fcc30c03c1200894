#pragma once

#include "platform/win32/Windows.h"

#ifndef _WIN32

/// With no window, the message is for the calling thread, and is handled in a later turn of its loop.
BOOL PostMessageW(HWND window, UINT message, WPARAM parameter, LPARAM longParameter);

struct MSG {
    UINT message;
    WPARAM wParam;
};

// Keys, as the wParam of WM_KEYDOWN.
inline constexpr WPARAM VK_CONTROL = 0x11;
inline constexpr WPARAM VK_LCONTROL = 0xA2;
inline constexpr WPARAM VK_RCONTROL = 0xA3;

inline constexpr UINT PM_NOREMOVE = 0;

/// Finds the first waiting message within a range; with no window, for any.
BOOL PeekMessageW(MSG* found, HWND window, UINT first, UINT last, UINT removal);

#endif
