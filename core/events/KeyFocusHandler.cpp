#include "core/events/KeyFocusHandler.h"

#include "platform/host/ControlData.h"
#include "platform/host/VetoService.h"
#include "platform/host/Window.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

bool IsWithinReach(const IControlView* widget)
{
    if (!widget || widget->GetVisibleState() != true)
        return false;

    const auto veto = QuerySessionService<IVetoService>();
    if (veto && veto->VetoesWidget(widget))
        return false;
    return widget->IsEnabled();
}

bool LeavesTabStopToItsGroup(const IControlView* widget)
{
    const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>();
    bool16 isTheStop = false;
    return utils && utils->SharesTabStop(widget, isTheStop, /*mustBeEnabled=*/true) && !isTheStop;
}

bool IsTabStop(const IControlView* widget, const IEventHandler* handler)
{
    if (HasInterface(widget, IAssociatedWidgetAttributes::kIID))
        return false;
    if (!handler->WantsTabKeyFocus() || !handler->CanHaveKeyFocus() || LeavesTabStopToItsGroup(widget))
        return false;

    const InterfacePtr<IControlView> view{handler};
    return !view || (view->IsEnabled() && view->IsVisible(/*mustBeInWindow=*/false));
}

/// Takes one more stop into account, and answers the result of the search if that settles it.
IEventHandler* VisitStop(IEventHandler* stop, KeyFocusHandler::ESearch search, IEventHandler*& previous,
                         const IEventHandler* current, bool16& found)
{
    switch (search) {
    case KeyFocusHandler::kFirstTarget: return stop;

    case KeyFocusHandler::kNextTarget:
        if (found)
            return stop;
        found = stop == current;
        break;

    case KeyFocusHandler::kPreviousTarget:
        if (stop == current) {
            found = true;
            if (previous)
                return previous;
        }
        previous = stop;
        break;
    }
    return nullptr;
}

bool IsPreferredFirstTarget(const IEventHandler* handler)
{
    return HasInterface(handler, IEditBoxAttributes::kIID) ||
           (HasInterface(handler, kFirstTargetMarkerIID) && HasInterface(handler, IPanelControlData::kIID));
}

IEventHandler* Redirected(IEventHandler* handler)
{
    if (!HasInterface(handler, kFocusRedirectMarkerIID))
        return handler;

    const IControlView* inner = FindDescendant(handler, kCompoundFocusWidgetID);
    return inner ? Peek<IEventHandler>(inner) : handler;
}

bool CanTakeKeyFocus(const IEventHandler* handler)
{
    if (!handler || !handler->CanHaveKeyFocus())
        return false;

    const InterfacePtr<IControlView> view{handler};
    return !view || view->IsEnabled();
}

} // namespace

IEventHandler* KeyFocusHandler::GetFirstTargetEventHandler()
{
    IEventHandler* const current = fCurrentTarget;
    IEventHandler* const first = FindNextTargetEventHandler(kFirstTarget);

    IEventHandler* stop = first;
    while (stop && !IsPreferredFirstTarget(stop)) {
        fCurrentTarget = stop;
        stop = FindNextTargetEventHandler(kNextTarget);
        if (stop == first)
            break;
    }

    fCurrentTarget = current;
    return stop;
}

IEventHandler* KeyFocusHandler::GetNextTargetEventHandler(bool16 forward)
{
    return FindNextTargetEventHandler(forward ? kNextTarget : kPreviousTarget);
}

bool16 KeyFocusHandler::SetCurrentTargetEventHandler(IEventHandler* handler, bool16 askHolder)
{
    handler = Redirected(handler);
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    if (!manager)
        return false;

    // The handlers that hear of the move may close this very panel.
    const auto self = Hold(this);
    if (!CanTakeKeyFocus(handler))
        return GiveUpKeyFocus(manager, askHolder);

    const bool16 moved = manager->RequestKeyFocus(handler, askHolder);
    if (moved)
        fCurrentTarget = manager->GetKeyFocusHandler();
    return moved;
}

bool16 KeyFocusHandler::GiveUpKeyFocus(IKeyFocusManager* manager, bool16 askHolder)
{
    const auto holder = Hold(manager->GetKeyFocusHandler());
    if (askHolder && !manager->CanGiveUpKeyFocus())
        return false;

    const bool holderIsOurs = QueryKeyFocusHandler(holder).Get() == this;
    if (holderIsOurs && HasInterface(QueryOwnOrEnclosing<IWindow>(this), kClearsFocusMarkerIID)) {
        manager->ClearKeyFocus(askHolder);
        fCurrentTarget = nullptr;
    }
    return true;
}

IEventHandler* KeyFocusHandler::FindNextTargetEventHandler(ESearch search)
{
    IEventHandler* first = nullptr;
    IEventHandler* previous = nullptr;
    IEventHandler* current = GetCurrentTargetEventHandler();
    bool16 found = false;

    const InterfacePtr<IControlView> root{this};
    if (!root)
        return nullptr;

    IEventHandler* result = FindNextTargetEventHandlerGuts(root, search, first, previous, current, found);
    if (result || !found)
        return result;

    // The walk ran off an end, and has left the last stop in previous.
    return search == kNextTarget ? first : previous;
}

IEventHandler* KeyFocusHandler::FindNextTargetEventHandlerGuts(ILXUnknown* node, ESearch& search,
                                                               IEventHandler*& first, IEventHandler*& previous,
                                                               IEventHandler*& current, bool16& found)
{
    const InterfacePtr<IPanelControlData> panel{node};
    if (!panel)
        return nullptr;
    if (!current)
        search = kFirstTarget;

    IEventHandler* result = nullptr;
    for (int32 i = 0; !result && i < panel->Length(); ++i) {
        const IControlView* child = panel->GetWidget(i);
        IEventHandler* handler = IsWithinReach(child) ? Peek<IEventHandler>(child) : nullptr;
        if (!handler)
            continue;

        if (IsTabStop(child, handler)) {
            if (!first)
                first = handler;
            result = VisitStop(handler, search, previous, current, found);
        }
        if (!result)
            result = FindNextTargetEventHandlerGuts(handler, search, first, previous, current, found);
    }
    return result;
}

InterfacePtr<IKeyFocusHandler> QueryKeyFocusHandler(IEventHandler* handler)
{
    return QueryOwnOrEnclosing<IKeyFocusHandler>(handler);
}

bool16 MakeKeyFocusTarget(IEventHandler* handler)
{
    const auto focusHandler = QueryKeyFocusHandler(handler);
    return focusHandler && focusHandler->SetCurrentTargetEventHandler(handler, /*askHolder=*/true);
}

void GiveKeyFocusTo(const ILXUnknown* widget)
{
    const InterfacePtr<IEventHandler> handler{widget};
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    if (handler && manager && manager->GetKeyFocusHandler() != handler)
        MakeKeyFocusTarget(handler);
}

void ClearKeyFocusIfHeldBy(const IEventHandler* handler)
{
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    if (manager && manager->GetKeyFocusHandler() == handler)
        manager->ClearKeyFocus(/*askHolder=*/true);
}
