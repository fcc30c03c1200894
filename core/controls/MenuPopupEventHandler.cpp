#include "core/controls/MenuPopupEventHandler.h"

#include "platform/host/PopupMenus.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

using ksaui::ui::UI_Node;

namespace {

void HiliteAtOnce(IControlView* view, bool16 hilite)
{
    view->Hilite(hilite);
    if (UI_Node* node = GetToolkitNode(view)) {
        node->UI_Invalidate();
        node->UI_UpdateNow();
    }
}

POINT GlobalTopRightOf(const UI_Node* node)
{
    const LXRect box = node->UI_LocalToGlobalF(node->UI_GetLocalRectF(/*visiblePartOnly=*/false));
    return {Saturate(box.right), Saturate(box.top)};
}

} // namespace

bool16 MenuPopupEventHandler::LButtonDn(IEvent* event)
{
    // This also keeps the boss, which the action chosen may take out of its panel.
    const InterfacePtr<IControlView> view{this};
    if (!view || !view->IsEnabled())
        return false;

    HiliteAtOnce(view, /*hilite=*/true);
    ShowMenu(event->GetGlobalPoint());
    if (view->IsVisible())
        HiliteAtOnce(view, /*hilite=*/false);
    return true;
}

bool16 MenuPopupEventHandler::LButtonUp(IEvent*)
{
    if (InterfacePtr<IControlView> view{this})
        view->Unhilite();
    if (UI_Node* node = GetToolkitNode(this))
        node->UI_Invalidate();
    return true;
}

bool16 MenuPopupEventHandler::KeyDown(IEvent* event)
{
    if (event->GetVirtualKey() != kVirtualSpaceKey)
        return KSControlEventHandler::KeyDown(event);

    RemoveNextKeyCmd();
    // A key that is still down would act on the menu.
    while (IsSpaceKeyPressed())
        continue;
    ClickWidget(this);
    return true;
}

void MenuPopupEventHandler::ShowMenu(POINT mouse)
{
    const auto menus = QueryPopupMenuManager();
    const UI_Node* node = GetToolkitNode(this);
    if (!menus || !node)
        return;

    const InterfacePtr<ITextControlData> text{this};
    const LXString menuName = text ? text->GetString() : LXString{};
    menus->ShowPopupMenu(menuName, GlobalTopRightOf(node), mouse, /*isContextMenu=*/false, this);
}
