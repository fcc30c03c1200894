#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Events.h"
#include "platform/toolkit/IControlView.h"

/// The base of event handlers. It leaves every event unhandled, and never takes key focus, until a
/// subclass says otherwise. Multiple clicks all arrive at LButtonDn unless they are overridden.
class GIZMOTRAY_EXPORT CEventHandler : public CLXUnknown<IEventHandler> {
public:
    explicit CEventHandler(ILXUnknown* boss);

    bool16 Activate(IEvent*) override { return false; }
    bool16 Deactivate(IEvent*) override { return false; }
    bool16 Suspend(IEvent*) override { return false; }
    bool16 Resume(IEvent*) override { return false; }
    bool16 MouseMove(IEvent*) override { return false; }
    bool16 MouseExit(IEvent*) override { return false; }
    bool16 MouseDrag(IEvent*) override { return false; }
    bool16 LButtonDn(IEvent*) override { return false; }
    bool16 RButtonDn(IEvent*) override { return false; }
    bool16 MButtonDn(IEvent*) override { return false; }
    bool16 LButtonUp(IEvent*) override { return false; }
    bool16 RButtonUp(IEvent*) override { return false; }
    bool16 MButtonUp(IEvent*) override { return false; }
    bool16 ButtonDblClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonTrplClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonQuadClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonQuintClk(IEvent* event) override { return LButtonDn(event); }
    bool16 MouseWheel(IEvent*) override { return false; }
    bool16 TabletEvent(IEvent*) override { return false; }
    bool16 GestureEvent(IEvent*) override { return false; }
    bool16 MultiTouchEvent(IEvent*) override { return false; }
    bool16 ControlCmd(IEvent*) override { return false; }
    bool16 KeyDown(IEvent*) override { return false; }
    bool16 KeyCmd(IEvent*) override { return false; }
    bool16 KeyUp(IEvent*) override { return false; }

    void PreGetKeyFocus() override {}
    void PostGetKeyFocus() override {}
    void PreGiveUpKeyFocus() override {}
    void PostGiveUpKeyFocus() override {}
    bool16 WillingToGiveUpKeyFocus() override { return true; }
    bool16 SuspendKeyFocus() override { return false; }
    bool16 ResumeKeyFocus() override { return false; }
    bool16 CanHaveKeyFocus() const override { return false; }
    bool16 WantsTabKeyFocus() const override { return CanHaveKeyFocus(); }

    /// Holds the view, which may be null, until the next call or the handler's end.
    void SetView(IControlView* view) override;

    /// The system asks for the window to be painted.
    virtual bool16 Update(IEvent*) { return false; }
    /// An event of the system for which there is no operation above.
    virtual bool16 PlatformEvent(IEvent*) { return false; }
    /// Lets the system's own control have the event.
    virtual bool16 CallSysEventHandler(IEvent*) { return false; }

protected:
    InterfacePtr<IControlView> fView;
};
