/*
 * Watches toolkit events ahead of their targets and ends a row's edit on those that call for it.
 * The node wraps each event, finds the handler method for its type and calls it; an answer of true
 * keeps the event from its target. The monitor looks up the edit widgets afresh for each question,
 * and ends an edit through the controller on the row, which may refuse.
 */
#include "lists/inplace/InLineEditEventMonitor.h"

#include "lists/inplace/EditWidgets.h"
#include "platform/host/dialogs/Alerts.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/EditNodes.h"
#include "platform/win32/Regions.h"

namespace {

/// The box is in the coordinates of the widget's window.
bool IsInBox(const IEvent* event, const IControlView* widget, const RECT& box)
{
    return PtInRect(&box, ToSys(widget->GlobalToWindow(LXPoint{event->GetGlobalPoint()})));
}

bool IsOn(const IEvent* event, const IControlView* widget)
{
    return widget && IsInBox(event, widget, widget->GetBBox());
}

} // namespace

bool InlineEventFilteringNode::UI_DoPreKeyboardEvent(UI_Node*, const ksaui::ui::UI_KeyboardEvent& event)
{
    return DispatchToEventHandler(KSEvent{event});
}

bool InlineEventFilteringNode::UI_DoPreMouseEvent(UI_Node*, const ksaui::ui::UI_PointerEvent& event)
{
    return DispatchToEventHandler(KSEvent{event});
}

// Answers false, which lets the event through, while an alert is up, when the type has no handler
// method and when no handler is set. The lock below keeps the node alive only if a shared_ptr owns
// it.
bool InlineEventFilteringNode::DispatchToEventHandler(KSEvent event)
{
    const CEventDispatcher::EHMethod method = CEventDispatcher::GetEHMethod(event.GetType());
    if (CAlert::GetIsAlertShown() || !method || !fHandler)
        return false;

    // An event that ends the edit releases the handler, and may end the row that owns this node.
    const auto self = weak_from_this().lock();
    const auto handler = Hold(fHandler);
    return (handler.Get()->*method)(&event);
}

bool16 InLineEditEventMonitorEH::Suspend(IEvent*)
{
    return StopEditing(/*commit=*/true);
}

bool16 InLineEditEventMonitorEH::LButtonDn(IEvent* event)
{
    bool16 isInOSControl = true;
    if (IsInsideEditingWidget(event, isInOSControl))
        return false;

    const IControlView* cancelButton =
        FindDescendant(QueryEnclosing<ILXUnknown>(fView, IDialog::kIID), kCancelButtonWidgetID);
    // The answer is the reverse of StopEditing's: once the edit has ended the click goes on to its
    // target, but if the controller refuses, the click is swallowed and the edit stays. With no
    // Cancel button found, IsOn is false and the edit commits.
    return !StopEditing(/*commit=*/!IsOn(event, cancelButton));
}

bool16 InLineEditEventMonitorEH::RButtonDn(IEvent* event)
{
    bool16 isInOSControl = true;
    if (!IsInsideEditingWidget(event, isInOSControl))
        return !StopEditing(/*commit=*/true);
    // Inside the widget, the click is kept back only if an associate is possible and the click
    // missed the system's own control.
    return EditWidgets{fView}.MayHaveAssociate() && !isInOSControl;
}

bool16 InLineEditEventMonitorEH::MButtonDn(IEvent* event)
{
    bool16 isInOSControl = true;
    // Not negated as for the other buttons: here the click that ended the edit is the one kept
    // from its target.
    return !IsInsideEditingWidget(event, isInOSControl) && StopEditing(/*commit=*/true);
}

bool16 InLineEditEventMonitorEH::KeyDown(IEvent* event)
{
    switch (const VirtualKey key = event->GetVirtualKey()) {
    case kVirtualTabKey: return true;

    case kVirtualEscapeKey:
    case kVirtualReturnKey:
    case kVirtualEnterKey:
        // An open list is closed first, so that a choice accepted with Return is made before the
        // controller takes the text from the edit widget.
        HandleOwnerDrawnPopup(key);
        StopEditing(/*commit=*/key != kVirtualEscapeKey);
        return true;

    case kVirtualOptionAltKey:
        // The two keys together are how some keyboards type their further characters.
        if (event->CmdKeyDown())
            return false;
        StopEditing(/*commit=*/false);
        return true;

    case kVirtualLeftArrowKey:
    case kVirtualRightArrowKey:
    case kVirtualUpArrowKey:
    case kVirtualDownArrowKey:
    case kVirtualMacControlKey:
    case kVirtualShiftKey:
    case kVirtualCmdKey:
    case kVirtualSpaceKey: return false;

    // Any other key reaches a text field as typing, but is kept from a drop-down list.
    default: return EditWidgets{fView}.type == kInLineDropDownList;
    }
}

bool16 InLineEditEventMonitorEH::KeyCmd(IEvent*)
{
    const EditWidgets widgets{fView};
    return widgets.type == kInLineDropDownList && HasInterface(widgets.editor, kDropDownKeyCommandMarkerIID);
}

bool16 InLineEditEventMonitorEH::IsInsideEditingWidget(IEvent* event, bool16& isInOSControl) const
{
    isInOSControl = true;
    const EditWidgets widgets{fView};
    if (!widgets.editor)
        return false;

    // Must follow the check for an editor, because IsInsideOSControl converts coordinates through
    // it.
    isInOSControl = IsInsideOSControl(event);
    if (IsOn(event, widgets.editor) || IsOn(event, widgets.associate))
        return true;

    const InterfacePtr<IDropDownListController> dropDown{widgets.editor};
    return dropDown && dropDown->IsDroppedDown();
}

bool16 InLineEditEventMonitorEH::StopEditing(bool16 commit)
{
    const InterfacePtr<IInLineEditController> controller{fView};
    return controller && controller->StopEditing(commit, /*giveUpKeyFocus=*/true);
}

bool16 InLineEditEventMonitorEH::IsInsideOSControl(IEvent* event) const
{
    const EditWidgets widgets{fView};
    const auto* field = dynamic_cast<ksaui::controls::UI_TextEdit*>(GetToolkitNode(widgets.FindTypingTarget()));
    const ksaui::ui::UI_Node* control = field ? field->UI_GetFirstChild() : nullptr;
    // With no text field to measure, the whole widget counts as the system's.
    if (!control)
        return true;

    // The control's rectangle goes from its own coordinates to the screen and then to the editor's
    // window, which is where IsInBox compares.
    const LXRect onScreen = control->UI_LocalToGlobalF(control->UI_GetLocalRectF(/*visiblePartOnly=*/false));
    return IsInBox(event, widgets.editor, ToSys(widgets.editor->GlobalToWindow(onScreen)));
}

void InLineEditEventMonitorEH::HandleOwnerDrawnPopup(VirtualKey key)
{
    // The cast gives null for any other kind of drop-down, which is then left alone.
    auto* list = dynamic_cast<KSOwnerDropDownList*>(GetToolkitNode(EditWidgets{fView}.FindDropDown()));
    if (list && list->IsListOpen())
        list->CloseList(/*accept=*/key != kVirtualEscapeKey, /*byPointer=*/false);
}
