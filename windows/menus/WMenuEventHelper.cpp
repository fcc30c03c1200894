#include "windows/menus/WMenuEventHelper.h"

#include "platform/host/PopupMenus.h"
#include "platform/host/ScreenInfo.h"
#include "platform/host/VirtualKey.h"
#include "platform/win32/Regions.h"

ActionID WMenuEventHelper::fLastSelectedMenuAction = kInvalidActionID;
HMENU WMenuEventHelper::fLastSelectedMenu = nullptr;
std::map<HWND, WNDPROC> WMenuEventHelper::OldViewProcMap;

namespace {

/// In the high word of the wParam of WM_COMMAND.
constexpr UINT kCommandFromMenu = 0;
constexpr int kClassNameRoom = 31;

/// Answers the procedure before.
WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

bool ChoosesItem(UINT message, WPARAM wParam)
{
    return message == kMenuButtonUpMessage || message == WM_LBUTTONUP ||
           (message == WM_KEYDOWN && wParam == WPARAM{kVirtualReturnKey});
}

/// Moved up and to the left as far as it must be, and cut off at the top if it is too high.
RECT KeptOnScreen(RECT box)
{
    const auto screens = QueryApplicationService<IScreenInfo>();
    if (!screens)
        return box;

    const RECT screen = screens->GetScreenRect(box);
    OffsetRect(&box, std::min<LONG>(screen.right - box.right, 0),
               std::min<LONG>(screen.bottom - box.bottom, 0));
    box.top = std::max(box.top, screen.top);
    return box;
}

void MoveWindowTo(HWND window, const RECT& box, BOOL repaint)
{
    MoveWindow(window, box.left, box.top, box.right - box.left, box.bottom - box.top, repaint);
}

} // namespace

LRESULT WMenuEventHelper::HandleWM_MENUSELECT(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT flags = HIWORD(wParam);
    if (message != WM_MENUSELECT || flags == kMenuClosedFlags)
        return 0;

    ForgetSelection();
    const auto menus = QueryPopupMenuManager();
    if (!menus || (flags & (MF_DISABLED | MF_POPUP)))
        return 0;

    fLastSelectedMenuAction = menus->GetActionOfItem(LOWORD(wParam));
    fLastSelectedMenu = reinterpret_cast<HMENU>(lParam);
    if (fLastSelectedMenuAction == kShowAllMenuItemsActionID)
        SubclassMenuWindow();
    return 0;
}

LRESULT WMenuEventHelper::HandleWM_COMMAND(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND || HIWORD(wParam) != kCommandFromMenu ||
        fLastSelectedMenuAction == kShowAllMenuItemsActionID)
        return 0;

    if (const auto menus = QueryPopupMenuManager())
        menus->PerformMenuAction(fLastSelectedMenuAction);
    ForgetSelection();
    return 0;
}

HWND WMenuEventHelper::FindMenuWindow()
{
    HWND found = nullptr;
    EnumWindows(FindMenuWindowFunc, reinterpret_cast<LPARAM>(&found));
    return found;
}

BOOL WMenuEventHelper::FindMenuWindowFunc(HWND window, LPARAM found)
{
    WCHAR className[kClassNameRoom]{};
    GetClassNameW(window, className, kClassNameRoom);
    if (std::basic_string_view<WCHAR>{className} != kMenuWindowClass)
        return TRUE;

    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

WNDPROC WMenuEventHelper::VDGetOldViewProc(HWND window)
{
    const auto entry = OldViewProcMap.find(window);
    return entry != OldViewProcMap.end() ? entry->second : nullptr;
}

void WMenuEventHelper::VDSetOldViewProc(HWND window, WNDPROC procedure)
{
    OldViewProcMap[window] = procedure;
}

LRESULT WMenuEventHelper::VDShowAllMenuItemsWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ChoosesItem(message, wParam) && fLastSelectedMenuAction == kShowAllMenuItemsActionID) {
        ExpandMenu(window);
        return 0;
    }

    const WNDPROC oldProcedure = VDGetOldViewProc(window);
    if (message == WM_DESTROY) {
        if (oldProcedure)
            ReplaceProcedure(window, oldProcedure);
        // The system may give the same handle to the next menu.
        OldViewProcMap.erase(window);
    }
    return oldProcedure ? CallWindowProcW(oldProcedure, window, message, wParam, lParam)
                        : DefWindowProcW(window, message, wParam, lParam);
}

void WMenuEventHelper::ForgetSelection()
{
    fLastSelectedMenuAction = kInvalidActionID;
    fLastSelectedMenu = nullptr;
}

void WMenuEventHelper::SubclassMenuWindow()
{
    if (const HWND window = FindMenuWindow(); window && !OldViewProcMap.contains(window))
        VDSetOldViewProc(window, ReplaceProcedure(window, VDShowAllMenuItemsWndProc));
}

void WMenuEventHelper::ExpandMenu(HWND window)
{
    RECT shortBox{};
    GetWindowRect(window, &shortBox);
    const auto menus = QueryPopupMenuManager();
    const auto menu = menus ? menus->QueryMenuOfHandle(fLastSelectedMenu) : nullptr;
    if (!menu)
        return;

    menus->ShowAllItems(menu);
    menus->RebuildMenu(menu, /*whileOpen=*/true);
    if (RECT fullBox; GetWindowRect(window, &fullBox)) {
        // Going back first makes the second move a change of size, which the system redraws in full.
        const RECT box = KeptOnScreen(fullBox);
        MoveWindowTo(window, shortBox, /*repaint=*/FALSE);
        MoveWindowTo(window, box, /*repaint=*/TRUE);
    }
    InvalidateRect(window, nullptr, /*erase=*/TRUE);
    UpdateWindow(window);
}
