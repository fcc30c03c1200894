#pragma once

#include "platform/host/Actions.h"
#include "platform/win32/Menus.h"

/// The host's side of one menu.
class IMenu : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IMenu");
};

/// Shows menus that pop up. It stands on the action manager's boss, whose subject announces what the
/// menus do on this protocol. Points are global, and each call returns when its menu has closed.
class IPopupMenuManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xD204};

    /// The menu's corner is put at the anchor. The widget, which may be null, is passed on to the action
    /// chosen.
    virtual void ShowPopupMenu(const LXString& menuName, POINT anchor, POINT mouse, bool16 isContextMenu,
                               ILXUnknown* widget) = 0;
    virtual bool16 IsMenuShowing() const = 0;

    /// Fills the system's menu afresh; whileOpen, its window takes the new size.
    virtual void RebuildMenu(IMenu* menu, bool16 whileOpen) = 0;
    /// From the next rebuilding on, the menu leaves no item out.
    virtual void ShowAllItems(IMenu* menu) = 0;
    /// Does nothing for kInvalidActionID.
    virtual void PerformMenuAction(ActionID action) = 0;
    virtual ActionID GetActionOfItem(uint16 itemID) const = 0;
    /// Null for a menu that is not the host's.
    virtual InterfacePtr<IMenu> QueryMenuOfHandle(HMENU handle) const = 0;

    void ShowContextMenu(const LXString& menuName, POINT anchor, POINT mouse, ILXUnknown* widget)
    {
        ShowPopupMenu(menuName, anchor, mouse, /*isContextMenu=*/true, widget);
    }
};

/// Null when the application has none.
inline InterfacePtr<IPopupMenuManager> QueryPopupMenuManager()
{
    const auto application = GetExecutionContextSession()->QueryApplication();
    return application ? InterfacePtr<IPopupMenuManager>{application->QueryActionComponent()} : nullptr;
}
