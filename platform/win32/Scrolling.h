#pragma once

#include "platform/win32/Types.h"

#ifndef _WIN32

inline constexpr UINT SW_INVALIDATE = 0x2;
inline constexpr UINT SW_ERASE = 0x4;

/// Moves the pixels of an area of the window's client area. The region and the box receive what that
/// uncovers. Answers as the region calls do.
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* area, const RECT* clip, HRGN uncovered,
                   RECT* uncoveredBox, UINT flags);

#endif
