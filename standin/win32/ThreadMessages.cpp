/*
 * Shows the input that waits in the event loop as Windows messages, and delivers posted messages
 * through that loop. PeekMessageW builds its list anew on each call and takes nothing away, while
 * PostMessageW leaves the receiver's call to the loop's idle work.
 */
#include "standin/win32/ThreadMessages.h"

#include "standin/host/EventLoop.h"

using namespace standin;
using ksaui::ui::UI_KeyboardEvent;
using ksaui::ui::UI_PointerEvent;

namespace {

/// Only presses have a message here.
std::optional<MSG> MessageOf(const Input& input)
{
    if (const auto* key = std::get_if<UI_KeyboardEvent>(&input); key && key->kind == UI_KeyboardEvent::kKeyDown)
        return MSG{WM_KEYDOWN, key->key == kVirtualCmdKey ? VK_CONTROL : static_cast<WPARAM>(key->key)};

    const auto* pointer = std::get_if<UI_PointerEvent>(&input);
    if (!pointer || pointer->kind != UI_PointerEvent::kDown ||
        pointer->button == UI_PointerEvent::kMiddleButton)
        return std::nullopt;
    // A third click in a row counts as a plain press again.
    const bool isDouble = pointer->clickCount == 2;
    if (pointer->button == UI_PointerEvent::kLeftButton)
        return MSG{isDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0};
    return MSG{isDouble ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, 0};
}

std::vector<MSG> WaitingMessages()
{
    std::vector<MSG> messages;
    for (const Input& input : The<EventLoop>().Waiting()) {
        if (const auto message = MessageOf(input))
            messages.push_back(*message);
    }
    // These come after the loop's own input, whatever the order in which they happened.
    for (const UINT click : The<ThreadMessages>().frameInput)
        messages.push_back({click, 0});
    return messages;
}

} // namespace

BOOL PeekMessageW(MSG* found, HWND, UINT first, UINT last, UINT removal)
{
    Require(removal == PM_NOREMOVE, "only the host takes messages from the queue");
    for (const MSG& waiting : WaitingMessages()) {
        // Both ends of the range are included, and the earliest match in the list wins, not the
        // lowest message.
        if (waiting.message >= first && waiting.message <= last) {
            *found = waiting;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM parameter, LPARAM longParameter)
{
    if (window)
        return FALSE;

    The<EventLoop>().PostForIdle([=] {
        // The receiver is looked up when the call runs, so one registered after the posting still
        // gets the message.
        if (const auto& receive = The<ThreadMessages>().receivers[message])
            receive(parameter, longParameter);
    });
    return TRUE;
}
