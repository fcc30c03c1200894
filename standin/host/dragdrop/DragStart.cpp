#include "platform/host/DragDrop.h"
#include "standin/host/EventLoop.h"

using ksaui::ui::UI_PointerEvent;

/// It looks only at the pointer events that are already queued: see User::AtOnce.
bool16 IsUserStartingDrag(IEvent* press, bool16& wasReleased, const CursorSpec*)
{
    auto& loop = standin::The<standin::EventLoop>();
    wasReleased = false;
    while (const auto* next = std::get_if<UI_PointerEvent>(loop.Peek())) {
        wasReleased = next->kind == UI_PointerEvent::kUp;
        if (next->kind != UI_PointerEvent::kDrag)
            break;

        if (standin::IsFarEnoughToDrag(press->GetGlobalPoint(), next->globalPoint))
            return true;
        loop.Take();
    }
    return false;
}
