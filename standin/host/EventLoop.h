#pragma once

#include "platform/toolkit/Nodes.h"
#include "standin/host/Host.h"

#include <deque>
#include <functional>
#include <variant>

namespace standin {

/// The user does nothing for a while: timers fire, and then the host is idle.
struct Pause {
    uint32 milliseconds;
};

/// The user looks, thinks and acts: code that runs when its turn in the queue comes.
using Step = std::function<void()>;

using Input = std::variant<ksaui::ui::UI_PointerEvent, ksaui::ui::UI_KeyboardEvent, Pause, Step>;

/// The state of the keyboard and the mouse after the last input taken from the queue.
struct Devices {
    POINT pointer{};
    Modifiers modifiers = kNoModifiers;
    bool buttonIsDown = false;
    std::vector<VirtualKey> keysDown;
    int32 looksSinceInput = 0;
};

/// Whether the pointer has gone far enough from the press for a drag: more than three pixels along either axis.
bool IsFarEnoughToDrag(const POINT& press, const POINT& pointer);

/// The one queue of input, from which the outermost loop and every nested one draw.
class EventLoop : public HostState {
public:
    /// Puts the inputs at the head of the queue, and returns when they have all been taken.
    void Play(std::vector<Input> inputs);
    /// Leaves an input for a nested loop. What a step plans comes before what was planned outside it.
    void Plan(Input input);

    /// A nested loop. It fails when the queue runs dry before it is done.
    void RunUntil(const std::function<bool()>& isDone);
    /// The next input, left in the queue; null when there is none.
    const Input* Peek() const { return fQueue.empty() ? nullptr : &fQueue.front().input; }
    /// All that is in the queue, the next first.
    std::vector<Input> Waiting() const;
    /// The next input, for a loop that handles input itself. Fails when there is none.
    Input Take();
    /// Takes an input from further back in the queue, as a loop that looks ahead does.
    Input TakeAt(size_t index);
    void Dispatch(const Input& input);

    /// Work that is done once, in the next idle time.
    void PostForIdle(std::function<void()> work) { fPosted.push_back(std::move(work)); }
    /// Work that is done in every idle time, after what was posted and before the windows are painted.
    void WhenIdle(std::function<void()> work) { fIdleWork.push_back(std::move(work)); }
    void AfterEachEvent(std::function<void()> work) { fAfterEvent.push_back(std::move(work)); }
    /// Who is asked for more input when a loop finds the queue empty; without one, or if it gives none, the
    /// loop fails. Null takes it away.
    void WhenDry(std::function<void()> supply) { fSupply = std::move(supply); }

    void LetGo() override;

    Devices devices;

private:
    struct Entry {
        Input input;
        /// The call of Play that it belongs to, or 0.
        uint32 batch;
        int32 stepDepth;
    };

    void RunStep(const Step& step);
    void Idle();

    std::deque<Entry> fQueue;
    uint32 fLastBatch = 0;
    int32 fStepDepth = 0;
    std::deque<std::function<void()>> fPosted;
    std::vector<std::function<void()>> fIdleWork;
    std::vector<std::function<void()>> fAfterEvent;
    std::function<void()> fSupply;
};

} // namespace standin
