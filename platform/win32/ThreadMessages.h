#pragma once

#include "platform/win32/Windows.h"

#ifndef _WIN32

/// With no window, the message is for the calling thread, and is handled in a later turn of its loop.
BOOL PostMessageW(HWND window, UINT message, WPARAM parameter, LPARAM longParameter);

#endif
