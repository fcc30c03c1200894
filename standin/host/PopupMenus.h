#pragma once

#include "platform/host/PopupMenus.h"
#include "standin/host/Host.h"

#include <functional>

namespace standin {

/// The menus that have popped up, and what the user does in them.
struct PopupMenus : HostState {
    struct Shown {
        LXString name;
        POINT anchor;
        POINT mouse;
        bool isContextMenu;
    };

    void LetGo() override { whileOpen = nullptr; }

    std::vector<Shown> shown;
    /// Runs while a menu is open. Without it, the user dismisses each menu at once.
    std::function<void()> whileOpen;
};

void InstallPopupMenus();

} // namespace standin
