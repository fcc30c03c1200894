#pragma once

// The one door to Windows. On Windows these headers bring in the system's own; elsewhere they declare
// the few calls that the library makes, and the stand-in answers them.

#ifdef _WIN32

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#else

#include <cstdint>

#define WINAPI
#define TEXT(literal) u##literal

using BOOL = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using WCHAR = char16_t;
using LPVOID = void*;

using HGDIOBJ = void*;
using HDC = struct OpaqueDeviceContext*;
using HINSTANCE = struct OpaqueModule*;
using HMODULE = HINSTANCE;
using HRGN = struct OpaqueRegion*;
using HWND = struct OpaqueWindow*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
inline constexpr int MAX_PATH = 260;

struct POINT {
    LONG x;
    LONG y;
};

/// The right and bottom edges lie just outside.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

#endif
