#pragma once

#include "platform/win32/Regions.h"

#ifndef _WIN32

using HBRUSH = struct OpaqueBrush*;
/// 0x00BBGGRR.
using COLORREF = DWORD;

inline constexpr int COLOR_HIGHLIGHT = 13;

COLORREF GetSysColor(int index);
COLORREF GetBkColor(HDC context);
HBRUSH CreateSolidBrush(COLORREF color);
/// Answers 0, and paints nothing, without a device context.
int FillRect(HDC context, const RECT* rect, HBRUSH brush);

#endif

/// Owns a brush, or none.
using ScopedBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, DrawingObjectDeleter>;
