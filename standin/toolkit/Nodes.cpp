/*
 * Joins the toolkit's nodes and input events to the host's views. Raw events first pass the filter
 * nodes in NodeManager, and the KSEvent constructors translate them into the event types that
 * handlers know. In the other direction, a UI_Node passes calls for focus, drawing and geometry on
 * to the view behind it, and most of these calls allow for a node without a view.
 */
#include "platform/toolkit/Nodes.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/Inkrig.h"
#include "standin/host/EventLoop.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/NodeManager.h"
#include "standin/toolkit/Widgets.h"

#include <ranges>

using namespace ksaui::ui;
using namespace standin;

namespace {

// Walks a copy, because a filter may change the live list while it runs and so invalidate
// iterators into it. The live list is asked again before each call, so a node removed meanwhile is
// skipped, and one added meanwhile waits for the next event.
bool AnyFilterStops(const std::vector<UI_Node*>& filters, const auto& stops)
{
    const std::vector<UI_Node*> atFirst = filters;
    return std::ranges::any_of(std::views::reverse(atFirst), [&](UI_Node* filter) {
        return std::ranges::count(filters, filter) && stops(filter);
    });
}

IEvent::EventType TypeOf(const UI_PointerEvent& event)
{
    const auto after = [](IEvent::EventType first, int32 steps) {
        return static_cast<IEvent::EventType>(first + steps);
    };
    switch (event.kind) {
    case UI_PointerEvent::kDown:
        // The types for repeated clicks follow one another: a clickCount of 2 gives kDoubleClick
        // itself, 3 the type after it, and higher counts stop at kQuintClick. Repeated clicks of
        // other buttons stay plain presses.
        if (event.button == UI_PointerEvent::kLeftButton && event.clickCount > 1)
            return std::min(after(IEvent::kDoubleClick, event.clickCount - 2), IEvent::kQuintClick);
        // Relies on the types for the buttons standing in the same order as the button numbers,
        // beginning with the left one.
        return after(IEvent::kLButtonDn, event.button);
    case UI_PointerEvent::kUp: return after(IEvent::kLButtonUp, event.button);
    case UI_PointerEvent::kDrag: return IEvent::kMouseDrag;
    case UI_PointerEvent::kWheel: return IEvent::kMouseWheel;
    case UI_PointerEvent::kExit: return IEvent::kMouseExit;
    case UI_PointerEvent::kMove: break;
    }
    return IEvent::kMouseMove;
}

IEvent::EventType TypeOf(const UI_KeyboardEvent& event)
{
    if (event.kind == UI_KeyboardEvent::kCharacter)
        return IEvent::kKeyCmd;
    return event.kind == UI_KeyboardEvent::kKeyDown ? IEvent::kKeyDown : IEvent::kKeyUp;
}

} // namespace

bool NodeManager::IsKeyBoardEventFilterNodePresent(const Node* node) const
{
    return std::ranges::count(fKeyboardFilters, node) > 0;
}

bool NodeManager::Filter(const UI_KeyboardEvent& event)
{
    return AnyFilterStops(fKeyboardFilters, [&](Node* filter) {
        // The focus is read afresh for each filter, so a filter that moves it changes the node
        // that the next one is told of.
        return filter->UI_DoPreKeyboardEvent(GetToolkitNode(KeyFocusHolder()), event);
    });
}

bool NodeManager::Filter(const UI_PointerEvent& event)
{
    return AnyFilterStops(fMouseFilters, [&](Node* filter) {
        return filter->UI_DoPreMouseEvent(GetToolkitNode(The<Desktop>().WidgetAt(event.globalPoint)), event);
    });
}

void NodeManager::CheckAtRest()
{
    if (FilterCount() > 0)
        NoteLeftover(std::to_string(FilterCount()) + " x event filter node");
}

UI_NodeManager* UI_NodeManager::Get(bool mayBeAbsent)
{
    NodeManager& manager = The<NodeManager>();
    // A caller that does not allow for absence gets the manager even when it is no longer running.
    return manager.isRunning || !mayBeAbsent ? &manager : nullptr;
}

/// The stand-in's canvases need none.
const ksaui::inkrig::SupplierInterface* UI_NodeManager::GetOSDrawSupplier() const
{
    return nullptr;
}

void UI_Node::UI_GainKeyboardFocus(FocusChangeReason)
{
    RequestKeyFocusFor(fView);
}

void UI_Node::UI_Invalidate()
{
    InvalidateWidget(fView);
}

void UI_Node::UI_UpdateNow()
{
    if (fView)
        fView->ForceRedraw();
}

void UI_Node::UI_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    if (fView)
        fView->Draw(canvas->GetContext()->GetViewPort(), canvas->GetContext()->GetClipRegion());
}

LXRect UI_Node::UI_GetLocalRectF(bool visiblePartOnly) const
{
    if (!fView)
        return kEmptyRect;
    // Subtracting the view's origin brings the visible box into the view's own coordinates, which
    // GetLocalFrame uses too.
    return visiblePartOnly ? LXRect{VisibleBoxOf(fView)} - fView->GetViewOrigin() : fView->GetLocalFrame();
}

LXRect UI_Node::UI_LocalToGlobalF(const LXRect& rect) const
{
    return fView ? fView->ViewToGlobal(rect) : rect;
}

KSEvent::KSEvent(const UI_KeyboardEvent& event)
    : fType(TypeOf(event)), fKey(event.key), fCharacter(event.character), fModifiers(event.modifiers)
{
}

KSEvent::KSEvent(const UI_PointerEvent& event)
    : fType(TypeOf(event)),
      fGlobalPoint(event.globalPoint),
      fWheelDelta(event.wheelDelta),
      fModifiers(event.modifiers)
{
}

// There is no input event to copy from, so the modifiers are those that the event loop's devices
// hold now.
KSEvent::KSEvent(EventType type) : fType(type), fModifiers(The<EventLoop>().devices.modifiers) {}
