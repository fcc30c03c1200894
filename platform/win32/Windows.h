#pragma once

#include "platform/win32/Types.h"

#ifndef _WIN32

#define CALLBACK

using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using WNDENUMPROC = BOOL (*)(HWND window, LPARAM lParam);

inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_MENUSELECT = 0x011F;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;

/// Hands the message to the window's present procedure, and waits for its answer.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWL_STYLE = -16;

// The setters answer the earlier value. Only the pointer-sized one can carry a procedure.
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);

BOOL IsWindow(HWND window);
/// The window of this process that gets the keys, or null.
HWND GetFocus();
/// Sends WM_DESTROY, and ends the window with all that is inside it.
BOOL DestroyWindow(HWND window);
/// Visits the windows that have no parent, until the visitor answers false.
BOOL EnumWindows(WNDENUMPROC visit, LPARAM lParam);
/// Answers the length copied, which leaves room for the terminator.
int GetClassNameW(HWND window, WCHAR* buffer, int size);

inline constexpr UINT GA_PARENT = 1;

HWND GetAncestor(HWND window, UINT which);
/// Answers the earlier parent.
HWND SetParent(HWND window, HWND parent);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

/// Answers whether the window was visible.
BOOL ShowWindow(HWND window, int command);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);

/// In screen coordinates.
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
/// Sends WM_PAINT if anything is invalid.
BOOL UpdateWindow(HWND window);

#endif
