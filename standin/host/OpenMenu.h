#pragma once

#include "platform/host/PopupMenus.h"
#include "standin/host/Bosses.h"

namespace standin {

/// A menu of the frame window while it is open, and the user's hand in it. Like the system's menus it has
/// a window of its own, and tells the frame what happens by WM_MENUSELECT and WM_COMMAND.
class OpenMenu : public CLXUnknown<IMenu> {
public:
    static constexpr int32 kWidth = 200;
    static constexpr int32 kItemHeight = 20;

    struct Items {
        std::vector<ActionID> shortened;
        std::vector<ActionID> all{};
    };

    /// Opens it shortened. Its window may be given the handle of one that has ended.
    OpenMenu(ILXUnknown* boss, HWND frame, Items items, POINT corner, HWND windowHandle = nullptr);
    ~OpenMenu();

    /// The one menu that is open, or null.
    static OpenMenu* Current();

    HMENU GetHandle() { return reinterpret_cast<HMENU>(this); }
    HWND GetWindow() const { return fWindow; }

    void Highlight(int32 row, UINT flags = 0);
    /// Highlights the row and lets the button come up over it.
    void Choose(int32 row);

    // For the menu manager. The ID of an item is its row.
    ActionID GetActionOfItem(uint16 item) const;
    void ShowAllItems() { fShowsAll = true; }
    void Rebuild();

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND fFrame;
    HWND fWindow;
    Items fItems;
    std::vector<ActionID> fRows;
    bool fShowsAll = false;
    int32 fHighlighted = 0;
};

} // namespace standin
