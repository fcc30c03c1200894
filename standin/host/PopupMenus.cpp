#include "standin/host/PopupMenus.h"

#include "standin/host/Bosses.h"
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
        ++fOpenCount;
        if (const auto whileOpen = menus.whileOpen)
            whileOpen();
        --fOpenCount;
    }

    bool16 IsMenuShowing() const override { return fOpenCount > 0; }

private:
    int32 fOpenCount = 0;
};

} // namespace

void InstallPopupMenus()
{
    DefineBoss(kActionManagerBoss).With<PopupMenuManager>().With<Subject>();
}

} // namespace standin
