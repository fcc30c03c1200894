#pragma once

#include "platform/host/DragDrop.h"
#include "platform/host/Session.h"

/// Hands a drag that the user has begun to the session's drag controller, which runs it, and marks the press as
/// handled. False when the session has no controller.
inline bool HandDragToController(IDragDropSource* source, IEvent* event)
{
    const auto controller = QuerySessionService<IDragDropController>();
    if (!controller)
        return false;

    controller->StartDrag(source, event);
    event->SetSystemHandled(/*handled=*/true);
    return true;
}
