#pragma once

#include "platform/win32/Types.h"

#ifndef _WIN32

using HFONT = struct OpaqueFont*;

inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

struct LOGFONTW {
    /// When negative, the height of the characters without their leading.
    LONG lfHeight;
    LONG lfWeight;
    WCHAR lfFaceName[LF_FACESIZE];
};

HFONT CreateFontIndirectW(const LOGFONTW* description);
/// Answers the object that was selected before.
HGDIOBJ SelectObject(HDC context, HGDIOBJ object);

#endif
