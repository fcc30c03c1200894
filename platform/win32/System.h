#pragma once

#include "platform/win32/Types.h"

#ifndef _WIN32

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

/// Answers the length copied: 0 on failure, and the buffer's whole size when the path was cut short.
DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size);
/// Milliseconds since the system started.
DWORD GetTickCount();
/// The longest pause, in milliseconds, between the clicks of a double click.
UINT GetDoubleClickTime();

#endif
