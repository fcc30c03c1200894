#pragma once

#include "platform/host/Actions.h"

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
