#pragma once

#include "core/events/CEventHandler.h"

/// The event handler of a widget that is placed on the layout; its boss also needs an IPageItemFocus.
/// The events that it takes all go to HandleEvent, unless the selection tool is chosen or the widget has no
/// area. It takes keys only while the widget has the page-item focus, which follows key focus.
class GIZMOTRAY_EXPORT PageItemEventHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 Activate(IEvent* event) override;
    /// Never counts as handled, so that others hear of it too.
    bool16 Deactivate(IEvent* event) override;
    bool16 Suspend(IEvent* event) override { return DoHandleEvent(event); }
    bool16 Resume(IEvent* event) override { return DoHandleEvent(event); }
    bool16 MouseMove(IEvent* event) override { return DoHandleEvent(event); }
    bool16 MouseDrag(IEvent* event) override { return DoHandleEvent(event); }
    bool16 LButtonDn(IEvent* event) override { return DoHandleEvent(event); }
    bool16 MButtonDn(IEvent* event) override { return DoHandleEvent(event); }
    bool16 LButtonUp(IEvent* event) override { return DoHandleEvent(event); }
    bool16 RButtonUp(IEvent* event) override { return DoHandleEvent(event); }
    bool16 MButtonUp(IEvent* event) override { return DoHandleEvent(event); }
    bool16 ControlCmd(IEvent* event) override { return DoHandleEvent(event); }
    bool16 KeyDown(IEvent* event) override { return TakesKeys() && DoHandleEvent(event); }
    bool16 KeyCmd(IEvent* event) override { return TakesKeys() && DoHandleEvent(event); }
    bool16 KeyUp(IEvent* event) override { return DoHandleEvent(event); }

    void PreGetKeyFocus() override;
    /// A suspended page-item focus outlasts key focus.
    void PostGiveUpKeyFocus() override;
    bool16 SuspendKeyFocus() override;
    bool16 ResumeKeyFocus() override;
    void SetView(IControlView* view) override { CEventHandler::SetView(view); }
    bool16 Update(IEvent* event) override { return DoHandleEvent(event); }

protected:
    virtual bool16 HandleEvent(IEvent*) { return true; }

private:
    virtual bool16 DoHandleEvent(IEvent* event);
    bool TakesKeys() const;
};
