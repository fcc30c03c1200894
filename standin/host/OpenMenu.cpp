/*
 * Acts as an open menu with a window of its own, and reports to the frame by messages. The latest
 * menu is kept in host state, where the window procedure finds it through Current(), which answers
 * null once the menu has closed. Choosing a row highlights it and sends a button message, on which
 * the procedure closes the window and sends the command.
 */
#include "standin/host/OpenMenu.h"

#include "standin/win32/WindowTable.h"

namespace standin {

namespace {

struct MenuMode : HostState {
    WeakPtr<OpenMenu> latest;
};

/// What WM_MENUSELECT carries besides the menu: the row, and above it the flags.
UINT MenuSelectParameter(int32 row, UINT flags)
{
    // Row 3 with flags 0x80 gives 0x00800003; the row must fit in the low 16 bits.
    return flags << 16 | row;
}

} // namespace

OpenMenu::OpenMenu(ILXUnknown* boss, HWND frame, Items items, POINT corner, HWND windowHandle)
    : CLXUnknown(boss),
      fFrame(frame),
      fWindow(NewNativeWindow(WideString{std::u16string_view{kMenuWindowClass}},
                              {corner.x, corner.y, corner.x, corner.y}, Procedure, windowHandle)),
      fItems(std::move(items))
{
    The<MenuMode>().latest = this;
    // The window was made without any extent at the corner, and gets its size here.
    Rebuild();
}

OpenMenu::~OpenMenu()
{
    DestroyWindow(fWindow);
}

OpenMenu* OpenMenu::Current()
{
    OpenMenu* menu = The<MenuMode>().latest.Get();
    return menu && menu->fWindow ? menu : nullptr;
}

void OpenMenu::Highlight(int32 row, UINT flags)
{
    fHighlighted = row;
    SendMessageW(fFrame, WM_MENUSELECT, MenuSelectParameter(row, flags), reinterpret_cast<LPARAM>(GetHandle()));
}

void OpenMenu::Choose(int32 row)
{
    Highlight(row);
    SendMessageW(fWindow, kMenuButtonUpMessage, row, 0);
}

ActionID OpenMenu::GetActionOfItem(uint16 item) const
{
    return IsIndexIn(fRows, item) ? fRows[item] : kInvalidActionID;
}

void OpenMenu::Rebuild()
{
    fRows = fShowsAll ? fItems.all : fItems.shortened;
    // The corner stays where it is; five rows make the window 100 high.
    if (RECT box; GetWindowRect(fWindow, &box))
        MoveWindow(fWindow, box.left, box.top, kWidth, LengthOf(fRows) * kItemHeight, /*repaint=*/FALSE);
}

LRESULT OpenMenu::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    OpenMenu* menu = Current();
    if (!menu || (message != kMenuButtonUpMessage && message != WM_KEYDOWN))
        return DefWindowProcW(window, message, wParam, lParam);

    // Any key closes it, and like the button chooses what is highlighted.
    DestroyWindow(std::exchange(menu->fWindow, nullptr));
    // As fWindow is already null, Current() does not answer this menu while the frame handles
    // these messages. The command carries the highlighted row, which is 0 if none was highlighted.
    SendMessageW(menu->fFrame, WM_MENUSELECT, MenuSelectParameter(0, kMenuClosedFlags), 0);
    SendMessageW(menu->fFrame, WM_COMMAND, menu->fHighlighted, 0);
    return 0;
}

} // namespace standin
