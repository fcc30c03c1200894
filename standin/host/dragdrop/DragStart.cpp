#include "platform/host/DragDrop.h"
#include "standin/host/EventLoop.h"

using ksaui::ui::UI_PointerEvent;

/// It looks only at the pointer events that are already queued: see User::AtOnce.
bool16 IsUserStartingDrag(IEvent* press, bool16& wasReleased, const CursorSpec*)
{
    constexpr LXReal kDragDistance = 3;

    auto& loop = standin::The<standin::EventLoop>();
    wasReleased = false;
    while (const auto* next = std::get_if<UI_PointerEvent>(loop.Peek())) {
        wasReleased = next->kind == UI_PointerEvent::kUp;
        if (next->kind != UI_PointerEvent::kDrag)
            break;

        const LXPoint way = LXPoint{next->globalPoint} - LXPoint{press->GetGlobalPoint()};
        if (std::max(std::abs(way.x), std::abs(way.y)) > kDragDistance)
            return true;
        loop.Take();
    }
    return false;
}
