#include "lists/tree/TreeNodeEventHandlers.h"

#include "lists/dragdrop/DragStart.h"
#include "platform/host/Window.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

void ApplySelectionRules(const ILXUnknown* row, IEvent* event)
{
    if (InterfacePtr<ITreeViewController> selection{QueryEnclosing<ITreeViewAttributes>(row)})
        selection->ProcessSelectionRules(event, GetUID(row));
}

InterfacePtr<IDragDropSource> QueryWillingSource(const ILXUnknown* row, IEvent* event)
{
    const InterfacePtr<IDragDropSource> source{row};
    return source && source->WillDrag(event) ? source : nullptr;
}

bool DragIfUserDoes(IDragDropSource* source, IEvent* event)
{
    bool16 wasReleased = false;
    return source && IsUserStartingDrag(event, wasReleased) && HandDragToController(source, event);
}

} // namespace

TreeNodeEventHandler::TreeNodeEventHandler(ILXUnknown* boss) : KSControlEventHandler(boss)
{
    if (InterfacePtr<IClickSuppressionFlag> flag{boss})
        fSuppressesClicks = flag->Get();
}

bool16 TreeNodeEventHandler::LButtonDn(IEvent* event)
{
    // An observer of the selection may rebuild the tree, and so end this row.
    const auto self = Hold(this);
    if (fSuppressesClicks || HandleLButtonDnBeforeSelectionProcessing(event))
        return true;

    ApplySelectionRules(this, event);
    return HandleTreeNodeDragDrop(event) || HandleLButtonDnAfterSelectionProcessing(event);
}

bool16 TreeNodeEventHandler::RButtonDn(IEvent* event)
{
    if (!fSuppressesClicks)
        ApplySelectionRules(this, event);
    return true;
}

bool16 TreeNodeEventHandler::HandleTreeNodeDragDrop(IEvent* event)
{
    return DragIfUserDoes(QueryWillingSource(this, event), event);
}

bool16 TreeBasedListBoxNodeEventHandler::LButtonDn(IEvent* event)
{
    const auto self = Hold(this);
    return HandleLButtonDnBeforeSelectionProcessing(event) || HandleTreeNodeDragDrop(event) ||
           HandleLButtonDnAfterSelectionProcessing(event);
}

bool16 TreeBasedListBoxNodeEventHandler::HandleTreeNodeDragDrop(IEvent* event)
{
    const auto source = QueryWillingSource(this, event);
    if (!source)
        return false;

    if (const auto window = QueryEnclosing<IWindow>(this))
        window->SystemPaint();
    return DragIfUserDoes(source, event);
}

bool16 TreeNodePreChildEventHandler::LButtonDn(IEvent* event)
{
    const auto self = Hold(this);
    if (HandleLButtonDnBeforeSelectionProcessing(event))
        return true;

    ApplySelectionRules(this, event);
    return HandleTreeNodeDragDrop(event) || HandleLButtonDnAfterSelectionProcessing(event);
}

bool16 TreeNodePreChildEventHandler::RButtonDn(IEvent* event)
{
    ApplySelectionRules(this, event);
    return true;
}

bool16 TreeNodePreChildEventHandler::HandleTreeNodeDragDrop(IEvent* event)
{
    return DragIfUserDoes(QueryWillingSource(this, event), event);
}
