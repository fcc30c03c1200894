#include "tools/pointer/PageItemEventHandler.h"

#include "platform/host/PageItemFocus.h"
#include "platform/host/tracking/Tools.h"

bool16 PageItemEventHandler::Activate(IEvent* event)
{
    CEventHandler::Activate(event);
    return DoHandleEvent(event);
}

bool16 PageItemEventHandler::Deactivate(IEvent* event)
{
    DoHandleEvent(event);
    return false;
}

void PageItemEventHandler::PreGetKeyFocus()
{
    if (InterfacePtr<IPageItemFocus> focus{this})
        focus->GrantPageItemFocus();
}

void PageItemEventHandler::PostGiveUpKeyFocus()
{
    if (InterfacePtr<IPageItemFocus> focus{this}; focus && !focus->IsPageItemFocusSuspended())
        focus->RevokePageItemFocus();
}

bool16 PageItemEventHandler::SuspendKeyFocus()
{
    CEventHandler::SuspendKeyFocus();
    if (InterfacePtr<IPageItemFocus> focus{this})
        focus->SuspendPageItemFocus(/*withKeyFocus=*/true);
    return true;
}

bool16 PageItemEventHandler::ResumeKeyFocus()
{
    CEventHandler::ResumeKeyFocus();
    if (InterfacePtr<IPageItemFocus> focus{this})
        focus->ResumePageItemFocus();
    return true;
}

bool16 PageItemEventHandler::DoHandleEvent(IEvent* event)
{
    if (GetClass(QueryPointerTool()) == kSelectionToolBoss)
        return false;

    const InterfacePtr<IControlView> view{this};
    return view && !LXRect{view->GetBBox()}.IsEmpty() && HandleEvent(event);
}

bool PageItemEventHandler::TakesKeys() const
{
    const InterfacePtr<IPageItemFocus> focus{this};
    return focus && !focus->IsPageItemFocusSuspended() && focus->IsPageItemFocused();
}
