/*
 * Handles menus in two forms on the action manager's boss: popup menus, which are recorded and
 * count as open only while a callback runs, and the frame's open menu, which is found through
 * OpenMenu::Current(). Looking up items and handles concerns only the open menu.
 */
#include "standin/host/PopupMenus.h"

#include "standin/host/Bosses.h"
#include "standin/host/OpenMenu.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"

namespace standin {

namespace {

class PopupMenuManager : public CLXUnknown<IPopupMenuManager> {
public:
    using CLXUnknown::CLXUnknown;

    void ShowPopupMenu(const LXString& menuName, POINT anchor, POINT mouse, bool16 isContextMenu,
                       ILXUnknown*) override
    {
        PopupMenus& menus = The<PopupMenus>();
        menus.shown.push_back({menuName, anchor, mouse, isContextMenu != 0});
        // A count rather than a flag, since the callback may show another menu while this one is
        // open.
        ++fOpenCount;
        // Runs a copy, so the callback may replace menus.whileOpen without destroying the function
        // that is running.
        if (const auto whileOpen = menus.whileOpen)
            whileOpen();
        --fOpenCount;
    }

    bool16 IsMenuShowing() const override { return fOpenCount > 0 || OpenMenu::Current(); }

    void RebuildMenu(IMenu* menu, bool16) override { As<OpenMenu>(menu)->Rebuild(); }
    // The rows change only at the next RebuildMenu.
    void ShowAllItems(IMenu* menu) override { As<OpenMenu>(menu)->ShowAllItems(); }

    void PerformMenuAction(ActionID action) override
    {
        Peek<IActionManager>(this)->PerformAction(Session()->GetActiveContext(), action, kNoMousePosition,
                                                  nullptr);
    }

    ActionID GetActionOfItem(uint16 itemID) const override
    {
        const OpenMenu* menu = OpenMenu::Current();
        return menu ? menu->GetActionOfItem(itemID) : kInvalidActionID;
    }

    InterfacePtr<IMenu> QueryMenuOfHandle(HMENU handle) const override
    {
        OpenMenu* menu = OpenMenu::Current();
        // The handle of any menu but the current one gives null.
        return Hold<IMenu>(menu && menu->GetHandle() == handle ? menu : nullptr);
    }

private:
    int32 fOpenCount = 0;
};

} // namespace

void InstallPopupMenus()
{
    DefineBoss(kActionManagerBoss).With<PopupMenuManager>().With<Subject>();
}

} // namespace standin
