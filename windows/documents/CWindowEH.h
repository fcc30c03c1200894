#pragma once

#include "core/events/CEventHandler.h"

class IWindow;

/// The event handler of a window's boss. Activation and painting go to the boss's IWindow, and the input
/// below to its second handler, kWindowContentEventHandlerIID. Without them the event is left unhandled.
class GIZMOTRAY_EXPORT CWindowEH : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 Activate(IEvent* event) override;
    bool16 Deactivate(IEvent* event) override;
    bool16 MouseMove(IEvent* event) override { return PassOn(&IEventHandler::MouseMove, event); }
    bool16 MouseDrag(IEvent* event) override { return PassOn(&IEventHandler::MouseDrag, event); }
    bool16 LButtonUp(IEvent* event) override { return PassOn(&IEventHandler::LButtonUp, event); }
    bool16 ButtonDblClk(IEvent* event) override { return PassOn(&IEventHandler::ButtonDblClk, event); }
    bool16 ButtonTrplClk(IEvent* event) override { return PassOn(&IEventHandler::ButtonTrplClk, event); }
    bool16 ControlCmd(IEvent* event) override { return PassOn(&IEventHandler::ControlCmd, event); }
    bool16 KeyCmd(IEvent* event) override { return PassOn(&IEventHandler::KeyCmd, event); }
    bool16 KeyUp(IEvent* event) override { return PassOn(&IEventHandler::KeyUp, event); }
    bool16 Update(IEvent* event) override;

private:
    bool16 TellWindow(void (IWindow::*news)());
    bool16 PassOn(CEventDispatcher::EHMethod operation, IEvent* event);
};
