#include "core/events/CEventHandler.h"

CEventHandler::CEventHandler(ILXUnknown* boss) : CLXUnknown(boss) {}

void CEventHandler::SetView(IControlView* view)
{
    fView = Hold(view);
}
