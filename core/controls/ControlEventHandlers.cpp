#include "core/controls/ControlEventHandlers.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/ControlData.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/IControlView.h"

namespace {

bool16 PassOn(IEvent* event)
{
    event->SetPassedOn(true);
    return false;
}

} // namespace

bool16 KSNoKeyFocusTriStateEH::LButtonDn(IEvent* event)
{
    if (event->OptionAltKeyDown() && HasInterface(this, IAssociatedWidgetAttributes::kIID))
        return KeyFocusHandler::HandleAssociatedWidget(InterfacePtr<IControlView>{this}, event);
    return KSTriStateControlEH::LButtonDn(event);
}

void EyeballCheckboxEventHandler::ToggleOnClick()
{
    const InterfacePtr<ITriStateControlData> data{this};
    if (!data)
        return;

    const bool opens = !data->IsSelected();
    data->SetState(opens ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected);
    if (InterfacePtr<IControlView> view{this})
        view->SetRsrcID(opens ? kEyePicture : kNoPicture);
}

bool16 EyeballCheckboxEventHandler::HandleClick()
{
    ToggleOnClick();
    return true;
}

bool16 StyleImportedTypeIconEH::LButtonDn(IEvent* event)
{
    return PassOn(event);
}

bool16 StyleImportedTypeIconEH::ButtonDblClk(IEvent* event)
{
    return PassOn(event);
}

bool16 ASRadioTriStateControlEventHandler::LButtonDn(IEvent* event)
{
    const InterfacePtr<ITriStateControlData> data{this};
    if (!event->CmdKeyDown() || !data || !data->IsDeselected())
        return KSStdButtonEH::LButtonDn(event);

    data->Deselect();
    if (InterfacePtr<IControlView> view{this})
        view->Invalidate();
    data->SetMixed();
    return true;
}

bool16 IconEH::LButtonDn(IEvent* event)
{
    return KeyFocusHandler::HandleAssociatedWidget(InterfacePtr<IControlView>{this}, event);
}

PanelEventHandler::~PanelEventHandler() = default;
