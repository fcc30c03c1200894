#pragma once

#include "platform/host/Strings.h"
#include "standin/host/EventLoop.h"

#include <optional>

namespace standin {

/// A point on the screen, as the user aims at it.
struct Place {
    Place(POINT globalPoint) : globalPoint(globalPoint) {}
    /// The middle of a widget.
    Place(const ILXUnknown* widget);
    template <class Interface>
    Place(const InterfacePtr<Interface>& widget) : Place(widget.Get())
    {
    }
    /// A point of a widget's content.
    Place(const ILXUnknown* widget, const LXPoint& contentPoint);

    POINT globalPoint;
};

/// Plays the user. Each action goes through the host's queue, and has been handled when the call returns.
/// Time passes, and the windows are painted, only in Wait and Idle.
class User {
public:
    void MoveTo(Place place, Modifiers modifiers = kNoModifiers);
    /// The count says which click of a multiple click this is.
    void Press(Place place, Modifiers modifiers = kNoModifiers, int32 clickCount = 1);
    void Release(Modifiers modifiers = kNoModifiers);
    /// Always a single click, however soon it follows another.
    void Click(Place place, Modifiers modifiers = kNoModifiers) { MultiClick(place, 1, modifiers); }
    /// All the clicks of a double click, a triple click and so on.
    void MultiClick(Place place, int32 count, Modifiers modifiers = kNoModifiers);
    void RightClick(Place place, Modifiers modifiers = kNoModifiers);
    void Drag(Place from, Place to, Modifiers modifiers = kNoModifiers, int32 steps = 4);
    /// Presses and moves. Inside the loop of the drag that this starts, the step goes on, and ends the drag.
    void DragAnd(Place from, Place to, Step step);
    void Wheel(Place place, const LXPoint& notches, Modifiers modifiers = kNoModifiers);
    /// From a press until the release, as far as the actions so far go.
    bool IsButtonDown() const { return fButtonIsDown; }

    /// One stroke: down, the character if the key types one, and up.
    void Key(VirtualKey key, Modifiers modifiers = kNoModifiers);
    /// A modifier key that is down counts for every action until it comes up.
    void KeyDown(VirtualKey key, Modifiers modifiers = kNoModifiers);
    void KeyUp(VirtualKey key, Modifiers modifiers = kNoModifiers);
    void Type(const WideString& text, Modifiers modifiers = kNoModifiers);
    /// Double-clicks an edit box, which selects its text, and types over that.
    void ReplaceText(Place editBox, const WideString& text);

    void Wait(uint32 milliseconds) { Send(Pause{milliseconds}); }
    void Idle() { Wait(0); }

    /// Queues all these actions before the first is handled, for code that looks ahead or loops over input.
    void AtOnce(const std::function<void()>& actions);
    /// Plans what to do inside a loop that a later call will start, such as that of a modal dialog.
    void Then(Step step) { The<EventLoop>().Plan(std::move(step)); }
    /// Leaves the input of these actions in the queue for a loop that waits for it, and returns at once.
    void Queue(const std::function<void()>& actions);

private:
    void SendPointer(ksaui::ui::UI_PointerEvent event);
    void SendKeyDown(VirtualKey key, std::u16string_view typed, Modifiers modifiers);
    void Send(Input input);

    POINT fPointer{};
    bool fButtonIsDown = false;
    Modifiers fHeld = kNoModifiers;
    std::optional<std::vector<Input>> fGathered;
};

} // namespace standin
