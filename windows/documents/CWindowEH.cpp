#include "windows/documents/CWindowEH.h"

#include "platform/host/WindowList.h"

bool16 CWindowEH::Activate(IEvent*)
{
    return TellWindow(&IWindow::Activate);
}

bool16 CWindowEH::Deactivate(IEvent*)
{
    return TellWindow(&IWindow::Deactivate);
}

bool16 CWindowEH::Update(IEvent*)
{
    return TellWindow(&IWindow::SystemPaint);
}

bool16 CWindowEH::TellWindow(void (IWindow::*news)())
{
    const InterfacePtr<IWindow> window{this};
    if (!window)
        return false;
    (window.Get()->*news)();
    return true;
}

bool16 CWindowEH::PassOn(CEventDispatcher::EHMethod operation, IEvent* event)
{
    const InterfacePtr<IEventHandler> content{this, kWindowContentEventHandlerIID};
    return content ? (content.Get()->*operation)(event) : bool16{false};
}
