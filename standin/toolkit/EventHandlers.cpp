#include "platform/toolkit/EventHandlers.h"

#include "platform/toolkit/ButtonData.h"
#include "standin/host/Bosses.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/tree/TreeViewMgr.h"

#include <typeinfo>

namespace {

void Press(const IControlView* button)
{
    if (InterfacePtr<IBooleanControlData> data{button}) {
        data->Select();
        data->Deselect();
    } else if (InterfacePtr<ITriStateControlData> state{button}) {
        state->Select();
    }
}

void Toggle(const IControlView* checkBox)
{
    if (InterfacePtr<ITriStateControlData> data{checkBox})
        data->SetState(data->IsSelected() ? ITriStateControlData::kUnselected
                                          : ITriStateControlData::kSelected);
}

/// A control is hilited from the press, and operated when the button comes up over it.
bool TrackClick(const IEventHandler* handler, const IEvent* event, void (*operate)(const IControlView*))
{
    const InterfacePtr<IControlView> view{handler};
    if (!view || !view->IsEnabled())
        return false;

    const IEvent::EventType type = event->GetType();
    if (type == IEvent::kLButtonDn || (type >= IEvent::kDoubleClick && type <= IEvent::kQuintClick)) {
        view->Hilite();
        return true;
    }
    if (type != IEvent::kLButtonUp || !view->IsHilited())
        return false;

    view->Unhilite();
    if (view->GetLocalFrame().PointIn(view->GlobalToView(LXPoint{event->GetGlobalPoint()})))
        operate(view);
    return true;
}

bool OperateBySpace(const IEventHandler* handler, const IEvent* event, void (*operate)(const IControlView*))
{
    const InterfacePtr<IControlView> view{handler};
    if (event->GetType() != IEvent::kKeyDown || event->GetVirtualKey() != kVirtualSpaceKey || !view ||
        !view->IsEnabled())
        return false;

    RemoveNextKeyCmd();
    operate(view);
    return true;
}

} // namespace

bool16 KSHostedWidgetEH::BaseHandleKeyboardEvent(IEvent* event)
{
    auto* tree = standin::As<standin::TreeViewMgr>(this);
    return tree && tree->TypeAhead(event);
}

const char* KSHostedWidgetEH::class_name() const
{
    return typeid(*this).name();
}

void KSControlEventHandler::PostGetKeyFocus()
{
    standin::InvalidateWidget(this);
}

void KSControlEventHandler::PostGiveUpKeyFocus()
{
    standin::InvalidateWidget(this);
}

bool16 KSStdButtonEH::BaseHandlePointerEvent(IEvent* event)
{
    return TrackClick(this, event, Press);
}

bool16 KSStdButtonEH::BaseHandleKeyboardEvent(IEvent* event)
{
    return OperateBySpace(this, event, Press);
}

bool16 KSTriStateControlEH::BaseHandlePointerEvent(IEvent* event)
{
    return TrackClick(this, event, Toggle);
}

bool16 KSTriStateControlEH::BaseHandleKeyboardEvent(IEvent* event)
{
    return OperateBySpace(this, event, Toggle);
}
