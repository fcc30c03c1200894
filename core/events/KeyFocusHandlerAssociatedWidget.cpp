#include "core/events/KeyFocusHandler.h"
#include "platform/host/Actions.h"
#include "platform/host/ControlData.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

/// The widget itself if it is an edit box, or else its first child that is one.
InterfacePtr<IControlView> QueryEditWidget(IControlView* widget)
{
    if (HasInterface(widget, IEditBoxAttributes::kIID))
        return Hold(widget);

    for (const auto& child : ChildrenOf(widget)) {
        if (HasInterface(child, IEditBoxAttributes::kIID))
            return child;
    }
    return nullptr;
}

/// A widget with children is judged by the last of them.
bool IsPushButton(const IControlView* widget)
{
    const auto children = ChildrenOf(widget);
    return GetClass(children.empty() ? widget : children.back().Get()) == kPushButtonBoss;
}

/// Answers whether the control is one that takes key focus.
bool OperateControl(const IControlView* control, IEventHandler* handler)
{
    const bool takesKeyFocus = handler->CanHaveKeyFocus();
    if (takesKeyFocus)
        MakeKeyFocusTarget(handler);

    if (HasInterface(handler, ITriStateControlData::kIID) || (!takesKeyFocus && IsPushButton(control)))
        ClickWidget(handler);
    return takesKeyFocus;
}

/// Null when there is no such part, or when the user is already typing in the compound widget.
const IControlView* PartToFocus(const IControlView* compound, const IKeyFocusManager* manager)
{
    const IControlView* part = FindDescendant(compound, kCompoundFocusWidgetID);
    const InterfacePtr<IControlView> focused{manager ? manager->GetKeyFocusHandler() : nullptr};
    return focused.Get() == FindDescendant(part, kCompoundEditWidgetID) ? nullptr : part;
}

void EnterEditWidget(const IControlView* editWidget, bool actionFollows)
{
    // The action is to see the entry that the user was making.
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    if (manager && actionFollows)
        manager->CanGiveUpKeyFocus();

    const bool isCompound = HasInterface(editWidget, kCompoundEditMarkerIID);
    if (auto* node = GetToolkitNode(isCompound ? PartToFocus(editWidget, manager) : editWidget))
        node->UI_GainKeyboardFocus(ksaui::ui::kFocusByClick);

    if (InterfacePtr<IEditBoxAttributes> attributes{editWidget})
        attributes->SelectRange(0, IEditBoxAttributes::kEndOfText);
}

bool GoToWidget(const IControlView* from, const WidgetID& id, bool actionFollows)
{
    const auto target = QueryRelatedWidget<IControlView>(from, id);
    if (!target || !target->IsEnabled())
        return false;

    const InterfacePtr<IEventHandler> handler{target};
    if (!handler)
        return false;

    const auto editWidget = QueryEditWidget(target);
    if (!editWidget)
        return OperateControl(target, handler);

    EnterEditWidget(editWidget, actionFollows);
    return true;
}

bool PerformIfEnabled(ActionID action)
{
    const ISession* session = GetExecutionContextSession();
    const auto manager = session->QueryApplication()->QueryActionComponent();
    if (!manager)
        return false;

    IActiveContext* context = session->GetActiveContext();
    ActionStateList states{action};
    manager->UpdateActionStates(context, &states, kNoMousePosition, /*widget=*/nullptr);
    if (!(states.GetState(0) & kActionEnabled))
        return false;

    manager->PerformAction(context, action, kNoMousePosition, /*widget=*/nullptr);
    return true;
}

} // namespace

bool16 KeyFocusHandler::HandleAssociatedWidget(IControlView* view, IEvent* event)
{
    if (!view || !view->IsEnabled())
        return false;

    const InterfacePtr<IAssociatedWidgetAttributes> attributes{view};
    if (!attributes)
        return false;

    const WidgetID widget = attributes->GetAssociatedWidgetID();
    const ActionID action = attributes->GetAssociatedActionID();
    const bool wantsAction = event && event->OptionAltKeyDown() && action.IsValid();

    const bool wentToWidget = widget.IsValid() && GoToWidget(view, widget, wantsAction);
    const bool performedAction = wantsAction && PerformIfEnabled(action);
    return wentToWidget || performedAction;
}
