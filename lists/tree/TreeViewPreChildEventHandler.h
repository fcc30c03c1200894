#pragma once

#include "lists/tree/TreeScrollBarSizes.h"
#include "platform/toolkit/EventHandlers.h"

/// For a tree view's kPreChildEventHandlerIID: a click on a row gives the tree key focus before the row
/// sees it. Every event is passed on.
class GIZMOTRAY_EXPORT TreeViewPreChildEventHandler : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 MouseMove(IEvent*) override { return false; }
    bool16 MouseExit(IEvent*) override { return false; }
    bool16 MouseDrag(IEvent*) override { return false; }
    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent*) override { return false; }
    bool16 MButtonDn(IEvent*) override { return false; }
    bool16 LButtonUp(IEvent*) override { return false; }
    bool16 RButtonUp(IEvent*) override { return false; }
    bool16 MButtonUp(IEvent*) override { return false; }
    bool16 ButtonDblClk(IEvent*) override { return false; }
    bool16 ButtonTrplClk(IEvent*) override { return false; }
    bool16 ButtonQuadClk(IEvent*) override { return false; }
    bool16 ButtonQuintClk(IEvent*) override { return false; }
    bool16 MouseWheel(IEvent*) override { return false; }
    bool16 KeyDown(IEvent*) override { return false; }
    bool16 KeyCmd(IEvent*) override { return false; }
    bool16 KeyUp(IEvent*) override { return false; }

    virtual bool16 BaseHandleMouseEvent(IEvent*) { return false; }

protected:
    /// Takes key focus on a click with just Command and Option, and on any other in kClickToFocusWindowBosses.
    /// Answers whether that should use the click up: always for the first kind, else if focus was refused.
    bool16 CheckForKeyFocusGrab(IEvent* event);
    bool16 ClickWasInScrollBar(IEvent* event);

private:
    TreeScrollBarSizes fScrollBars;
};
