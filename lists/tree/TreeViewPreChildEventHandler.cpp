#include "lists/tree/TreeViewPreChildEventHandler.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/InLineEditing.h"
#include "platform/host/Session.h"
#include "platform/host/Window.h"
#include "platform/toolkit/tree/TreeView.h"
#include "platform/win32/Regions.h"

namespace {

bool AsksForKeyFocus(const IEvent* click)
{
    return click->CmdKeyDown() && click->OptionAltKeyDown() && !click->ShiftKeyDown() &&
           !click->ControlKeyDown();
}

bool IsInClickToFocusWindow(const IControlView* tree)
{
    return std::ranges::count(kClickToFocusWindowBosses, GetClass(QueryEnclosing<IWindow>(tree))) > 0;
}

bool IsInside(const ILXUnknown* widget, const IControlView* tree)
{
    for (InterfacePtr<IControlView> view{widget}; view; view = QueryEnclosing<IControlView>(view)) {
        if (view == tree)
            return true;
    }
    return false;
}

} // namespace

bool16 TreeViewPreChildEventHandler::LButtonDn(IEvent* event)
{
    CheckForKeyFocusGrab(event);
    return false;
}

bool16 TreeViewPreChildEventHandler::CheckForKeyFocusGrab(IEvent* event)
{
    const InterfacePtr<IEventHandler> treeHandler{this};
    if (ClickWasInScrollBar(event) || !treeHandler || !treeHandler->CanHaveKeyFocus())
        return false;

    const auto focusManager = QueryApplicationService<IKeyFocusManager>();
    const auto holder = Hold(focusManager ? focusManager->GetKeyFocusHandler() : nullptr);
    const auto focusHandler = QueryKeyFocusHandler(treeHandler);
    if (!focusHandler || holder == treeHandler)
        return false;

    const InterfacePtr<IControlView> tree{this};
    if (AsksForKeyFocus(event)) {
        focusHandler->SetCurrentTargetEventHandler(treeHandler, /*askHolder=*/true);
        tree->Invalidate();
        return true;
    }
    if (!IsInClickToFocusWindow(tree) || IsInside(holder, tree))
        return false;

    if (const auto editor = QueryEnclosing<IInLineEditController>(holder))
        editor->StopEditing(/*commit=*/true, /*giveUpKeyFocus=*/true);
    return !focusHandler->SetCurrentTargetEventHandler(treeHandler, /*askHolder=*/true);
}

bool16 TreeViewPreChildEventHandler::ClickWasInScrollBar(IEvent* event)
{
    const InterfacePtr<IControlView> tree{this};
    const RECT rows = fScrollBars.BoxInsideBars(tree);
    return !PtInRect(&rows, ToSys(tree->GlobalToWindow(LXPoint{event->GetGlobalPoint()})));
}
