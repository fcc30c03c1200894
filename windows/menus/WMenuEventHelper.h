#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IDs.h"
#include "platform/win32/Menus.h"

#include <map>

/// The item that shows all the items of a shortened menu.
inline constexpr ActionID kShowAllMenuItemsActionID{104178};

/// Turns the menu messages of a frame window into actions. The window's procedure hands it every
/// WM_MENUSELECT and WM_COMMAND; it passes over any other message, and always answers 0.
///
/// Choosing the show-all item must not close its menu, so the menu's own window is subclassed when that
/// item is first highlighted, until the window is destroyed.
class GIZMOTRAY_EXPORT WMenuEventHelper {
public:
    /// Remembers the action of the highlighted item, also after the menu has closed.
    LRESULT HandleWM_MENUSELECT(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Performs the remembered action, and forgets it.
    LRESULT HandleWM_COMMAND(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// The window of the first open menu, or null.
    static HWND FindMenuWindow();
    /// For EnumWindows: stops at a menu's window, and stores it in the HWND that found points to.
    static BOOL CALLBACK FindMenuWindowFunc(HWND window, LPARAM found);

    /// The procedure that a subclassed window had before; null for any other window.
    static WNDPROC VDGetOldViewProc(HWND window);
    static void VDSetOldViewProc(HWND window, WNDPROC procedure);
    static LRESULT CALLBACK VDShowAllMenuItemsWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    static ActionID fLastSelectedMenuAction;
    static HMENU fLastSelectedMenu;

private:
    static void ForgetSelection();
    static void SubclassMenuWindow();
    static void ExpandMenu(HWND window);

    static std::map<HWND, WNDPROC> OldViewProcMap;
};
