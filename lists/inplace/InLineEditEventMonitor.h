#pragma once

#include "core/events/CEventHandler.h"
#include "platform/toolkit/Nodes.h"

/// Shows every event of the toolkit to a handler before its target sees it, except while an alert is up.
/// Own it by std::shared_ptr.
class GIZMOTRAY_EXPORT InlineEventFilteringNode : public ksaui::ui::UI_SubView {
public:
    /// Not counted: the handler must live for as long as the node is registered as a filter.
    void SetEventHandler(IEventHandler* handler) { fHandler = handler; }

    bool UI_DoPreKeyboardEvent(UI_Node* target, const ksaui::ui::UI_KeyboardEvent& event) override;
    bool UI_DoPreMouseEvent(UI_Node* target, const ksaui::ui::UI_PointerEvent& event) override;

private:
    bool DispatchToEventHandler(KSEvent event);

    IEventHandler* fHandler = nullptr;
};

/// Decides which events end the editing of a row, and whether they commit it. Its view is the row.
/// An event that it handles is kept from its target.
class GIZMOTRAY_EXPORT InLineEditEventMonitorEH : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 Suspend(IEvent* event) override;
    /// A click outside commits, unless it is on the dialog's Cancel button, and then goes on to its target.
    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override;
    /// A click outside commits, and is used up.
    bool16 MButtonDn(IEvent* event) override;
    bool16 MouseWheel(IEvent*) override { return false; }
    /// Return and Enter commit; Escape and Option discard; Tab does nothing.
    bool16 KeyDown(IEvent* event) override;
    bool16 KeyCmd(IEvent* event) override;

protected:
    /// The edit widget's associate counts, and while its list is dropped down so does everywhere.
    /// isInOSControl is cleared when the event misses the system's own part of the widget.
    virtual bool16 IsInsideEditingWidget(IEvent* event, bool16& isInOSControl) const;
    /// Answers whether the edit ended.
    virtual bool16 StopEditing(bool16 commit);

private:
    bool16 IsInsideOSControl(IEvent* event) const;
    void HandleOwnerDrawnPopup(VirtualKey key);
};
