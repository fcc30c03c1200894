/*
 * Plays the user's part: pointer events, keys, pauses and steps wait in one queue, and each is
 * recorded in the device state as it is taken. Taking and dispatching are separate, so a nested
 * loop or a polling function can consume input that the dispatcher never sees. Play and Plan fill
 * the queue, RunUntil drains it, and the free functions at the end answer mostly from the device
 * state.
 */
#include "standin/host/EventLoop.h"

#include "standin/host/Clock.h"
#include "standin/host/Dispatcher.h"
#include "standin/toolkit/Desktop.h"

#include <ranges>

using ksaui::ui::UI_KeyboardEvent;
using ksaui::ui::UI_PointerEvent;

namespace standin {

namespace {

void Track(Devices& devices, const Input& input)
{
    devices.looksSinceInput = 0;
    if (const auto* pointer = std::get_if<UI_PointerEvent>(&input)) {
        devices.pointer = pointer->globalPoint;
        devices.modifiers = pointer->modifiers;
        // A pointer event of another kind leaves the button as it was.
        if (pointer->kind == UI_PointerEvent::kDown || pointer->kind == UI_PointerEvent::kUp)
            devices.buttonIsDown = pointer->kind == UI_PointerEvent::kDown;
    } else if (const auto* key = std::get_if<UI_KeyboardEvent>(&input)) {
        devices.modifiers = key->modifiers;
        // Erasing first leaves one entry for a key however often it repeats, so a single key-up
        // clears it.
        std::erase(devices.keysDown, key->key);
        if (key->kind != UI_KeyboardEvent::kKeyUp)
            devices.keysDown.push_back(key->key);
    }
}

/// On a copy of the list, to which the work may add.
void RunAll(std::vector<std::function<void()>> works)
{
    for (const auto& work : works)
        work();
}

} // namespace

bool IsFarEnoughToDrag(const POINT& press, const POINT& pointer)
{
    constexpr int32 kDragDistance = 3;
    // Each axis counts alone: a pointer (3, 3) away from the press is not dragging yet, one (4, 0)
    // away is.
    return std::abs(pointer.x - press.x) > kDragDistance || std::abs(pointer.y - press.y) > kDragDistance;
}

void EventLoop::Play(std::vector<Input> inputs)
{
    const uint32 batch = ++fLastBatch;
    // Pushing to the front in reverse keeps the given order: A and B, played while C waits, make
    // A, B, C.
    for (Input& input : std::views::reverse(inputs))
        fQueue.push_front({std::move(input), batch, fStepDepth});
    // The batch number decides, not the queue's length, so input that waited before the call may
    // still be there afterwards.
    RunUntil([&] { return std::ranges::find(fQueue, batch, &Entry::batch) == fQueue.end(); });
}

void EventLoop::Plan(Input input)
{
    // The input goes ahead of the first entry from a shallower step. If entries of depth 1 and 0
    // are waiting, a step at depth 1 plans its input between them.
    const auto outer =
        std::ranges::find_if(fQueue, [&](const Entry& entry) { return entry.stepDepth < fStepDepth; });
    // Play numbers its batches from 1, so with batch 0 no Play waits for this entry.
    fQueue.insert(outer, {std::move(input), 0, fStepDepth});
}

void EventLoop::RunUntil(const std::function<bool()>& isDone)
{
    while (!isDone())
        Dispatch(Take());
}

std::vector<Input> EventLoop::Waiting() const
{
    const auto inputs = std::views::transform(fQueue, &Entry::input);
    return {inputs.begin(), inputs.end()};
}

Input EventLoop::Take()
{
    // The supply gets one chance to fill the queue. If it is still empty after that, the loop
    // could never finish.
    if (fQueue.empty() && fSupply)
        fSupply();
    if (fQueue.empty())
        Fail("a loop is waiting for input, and the user has none left to give");

    Input input = std::move(fQueue.front().input);
    fQueue.pop_front();
    Track(devices, input);
    return input;
}

Input EventLoop::TakeAt(size_t index)
{
    if (index >= fQueue.size())
        Fail("a loop takes input that the user has not given");

    Input input = std::move(fQueue[index].input);
    fQueue.erase(fQueue.begin() + static_cast<std::ptrdiff_t>(index));
    // The inputs ahead of the index stay queued, though the devices already show the later one.
    Track(devices, input);
    return input;
}

void EventLoop::Dispatch(const Input& input)
{
    if (const auto* pointer = std::get_if<UI_PointerEvent>(&input)) {
        The<Dispatcher>().Dispatch(*pointer);
    } else if (const auto* key = std::get_if<UI_KeyboardEvent>(&input)) {
        The<Dispatcher>().Dispatch(*key);
    } else if (const auto* pause = std::get_if<Pause>(&input)) {
        The<Clock>().Advance(pause->milliseconds);
        Idle();
    } else {
        RunStep(std::get<Step>(input));
    }
    RunAll(fAfterEvent);
}

void EventLoop::LetGo()
{
    if (!fQueue.empty())
        NoteLeftover("planned input that no loop took");
    fQueue.clear();
    fPosted.clear();
    fSupply = nullptr;
}

void EventLoop::RunStep(const Step& step)
{
    // While the step runs, whatever it plans or plays is marked with the raised depth.
    ++fStepDepth;
    step();
    --fStepDepth;
}

void EventLoop::Idle()
{
    while (!fPosted.empty()) {
        // The work leaves the queue before it runs, because it may post more, which is then done
        // in this same idle time.
        const auto work = std::move(fPosted.front());
        fPosted.pop_front();
        work();
    }
    RunAll(fIdleWork);
    The<Desktop>().Paint();
}

} // namespace standin

using standin::EventLoop;
using standin::The;

namespace {

bool IsHeld(Modifiers modifier)
{
    return The<EventLoop>().devices.modifiers & modifier;
}

} // namespace

void RemoveNextKeyCmd()
{
    EventLoop& loop = The<EventLoop>();
    // Peek gives null for an empty queue, and get_if answers null to that, so nothing is taken.
    const auto* next = std::get_if<UI_KeyboardEvent>(loop.Peek());
    if (next && next->kind == UI_KeyboardEvent::kCharacter)
        loop.Take();
}

bool16 IsCommandKeyPressed()
{
    return IsHeld(kCommandModifier);
}

bool16 IsShiftKeyPressed()
{
    return IsHeld(kShiftModifier);
}

bool16 IsOptionAltKeyPressed()
{
    return IsHeld(kOptionModifier);
}

bool16 IsControlKeyPressed()
{
    return IsHeld(kControlModifier);
}

/// A caller that keeps asking is waiting for the key to come up, so now and then one more input goes by.
bool16 IsSpaceKeyPressed()
{
    constexpr int32 kLooksPerInput = 100;
    EventLoop& loop = The<EventLoop>();
    // Track sets the count back to 0 as the input is taken, so the next one goes by after another
    // 100 looks. The input is not dispatched.
    if (IsVirtualKeyPressed(kVirtualSpaceKey) && ++loop.devices.looksSinceInput == kLooksPerInput)
        loop.Take();
    return IsVirtualKeyPressed(kVirtualSpaceKey);
}

bool16 IsVirtualKeyPressed(VirtualKey key)
{
    return std::ranges::count(The<EventLoop>().devices.keysDown, key) > 0;
}

bool16 IsMouseButtonReleased()
{
    return !The<EventLoop>().devices.buttonIsDown;
}

POINT GetGlobalMouseLocation()
{
    return The<EventLoop>().devices.pointer;
}
