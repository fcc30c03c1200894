/*
 * Turns what a person does with mouse and keyboard into input events and hands them to the event
 * loop. Pointer and key actions end in Send, which adds to the list that a surrounding AtOnce or
 * Queue gathers, or else opens a list for that one event. The outermost AtOnce plays the list when
 * its actions are done. Pointer position, button state and held modifiers carry over between
 * actions, and change while input is gathered, before the loop handles it.
 */
#include "standin/driver/User.h"

#include "platform/toolkit/IControlView.h"
#include "standin/toolkit/Widgets.h"

using ksaui::ui::UI_KeyboardEvent;
using ksaui::ui::UI_PointerEvent;

namespace standin {

namespace {

InterfacePtr<IControlView> RequireView(const ILXUnknown* widget)
{
    InterfacePtr<IControlView> view{widget};
    Require(view, "the user aims at a widget");
    return view;
}

// Other keys give kNoModifiers, so KeyDown and KeyUp can apply the result to fHeld without asking
// what kind of key it is.
Modifiers ModifierOf(VirtualKey key)
{
    switch (key) {
    case kVirtualCmdKey: return kCommandModifier;
    case kVirtualShiftKey: return kShiftModifier;
    case kVirtualOptionAltKey: return kOptionModifier;
    case kVirtualMacControlKey: return kControlModifier;
    default: return kNoModifiers;
    }
}

std::u16string TypedBy(VirtualKey key, Modifiers modifiers)
{
    // Has to come first: the last test takes Enter and the codes above it for keys that type
    // nothing.
    if (key == kVirtualEnterKey)
        return u"\r";
    if (key >= kNumericPad0 && key <= kNumericPad9)
        return {static_cast<char16_t>(u'0' + key - kNumericPad0)};
    // Letters are coded by their capital. C without Shift gives 'a' + 2, which is 'c'; with Shift
    // it falls through to the end, where the code itself is the character.
    if (key >= VirtualKeyOf(U'A') && key <= VirtualKeyOf(U'Z') && !(modifiers & kShiftModifier))
        return {static_cast<char16_t>(u'a' + key - u'A')};
    if (key == kVirtualBackspaceKey || key >= kVirtualEnterKey)
        return {};
    return {static_cast<char16_t>(key)};
}

} // namespace

Place::Place(const ILXUnknown* widget) : globalPoint(ScreenCenterOf(RequireView(widget))) {}

Place::Place(const ILXUnknown* widget, const LXPoint& contentPoint)
{
    const auto view = RequireView(widget);
    globalPoint = ToSys(view->ContentToGlobalTransform(contentPoint));
}

void User::MoveTo(Place place, Modifiers modifiers)
{
    // Depends on Press and Release. RightClick leaves the flag alone, so a move after it is no
    // drag.
    SendPointer(
        {fButtonIsDown ? UI_PointerEvent::kDrag : UI_PointerEvent::kMove, place.globalPoint, modifiers});
}

void User::Press(Place place, Modifiers modifiers, int32 clickCount)
{
    fButtonIsDown = true;
    SendPointer(
        {UI_PointerEvent::kDown, place.globalPoint, modifiers, UI_PointerEvent::kLeftButton, clickCount});
}

void User::Release(Modifiers modifiers)
{
    fButtonIsDown = false;
    // The button comes up wherever the last pointer event was, as SendPointer noted it.
    SendPointer({UI_PointerEvent::kUp, fPointer, modifiers});
}

void User::MultiClick(Place place, int32 count, Modifiers modifiers)
{
    AtOnce([&] {
        // The count rises with the clicks: a double click is down 1, up, down 2, up.
        for (int32 click = 1; click <= count; ++click) {
            Press(place, modifiers, click);
            Release(modifiers);
        }
    });
}

void User::RightClick(Place place, Modifiers modifiers)
{
    AtOnce([&] {
        for (const auto kind : {UI_PointerEvent::kDown, UI_PointerEvent::kUp})
            SendPointer({kind, place.globalPoint, modifiers, UI_PointerEvent::kRightButton});
    });
}

void User::Drag(Place from, Place to, Modifiers modifiers, int32 steps)
{
    const LXPoint start{from.globalPoint};
    const LXPoint way = LXPoint{to.globalPoint} - start;
    AtOnce([&] {
        Press(from, modifiers);
        // Steps are fractions of the whole way, so rounding does not add up. From 0 to 10 in 4
        // steps the points are 2.5, 5, 7.5 and 10 before ToSys, and the last is the target itself.
        for (int32 step = 1; step <= steps; ++step)
            MoveTo(ToSys(start + way * (LXReal(step) / steps)), modifiers);
        Release(modifiers);
    });
}

void User::DragAnd(Place from, Place to, Step step)
{
    AtOnce([&] {
        Press(from);
        MoveTo(to);
        // The button is still down when the step runs, so its moves are drags until it calls
        // Release.
        Send(std::move(step));
    });
}

void User::Wheel(Place place, const LXPoint& notches, Modifiers modifiers)
{
    SendPointer({.kind = UI_PointerEvent::kWheel,
                 .globalPoint = place.globalPoint,
                 .modifiers = modifiers,
                 .wheelDelta = notches});
}

void User::Key(VirtualKey key, Modifiers modifiers)
{
    AtOnce([&] {
        KeyDown(key, modifiers);
        KeyUp(key, modifiers);
    });
}

void User::KeyDown(VirtualKey key, Modifiers modifiers)
{
    // Before the event is built, so that Shift's own key-down already carries the Shift modifier.
    // KeyUp likewise clears it first.
    fHeld |= ModifierOf(key);
    SendKeyDown(key, TypedBy(key, modifiers | fHeld), modifiers);
}

void User::KeyUp(VirtualKey key, Modifiers modifiers)
{
    fHeld &= ~ModifierOf(key);
    Send(UI_KeyboardEvent{UI_KeyboardEvent::kKeyUp, key, 0, Modifiers(modifiers | fHeld)});
}

void User::Type(const WideString& text, Modifiers modifiers)
{
    for (int32 i = 0; i < text.CharCount(); ++i) {
        const char32_t character = text.GetWChar(i);
        WideString typed;
        typed.Append(character);
        // Gathered per character, so unless an outer AtOnce is open, one character is handled
        // before the next is sent.
        AtOnce([&] {
            SendKeyDown(VirtualKeyOf(character), typed.Units(), modifiers);
            KeyUp(VirtualKeyOf(character), modifiers);
        });
    }
}

void User::ReplaceText(Place editBox, const WideString& text)
{
    MultiClick(editBox, 2);
    // An empty text types nothing that could replace the selection, so Backspace deletes it.
    if (text.IsEmpty())
        Key(kVirtualBackspaceKey);
    Type(text);
}

void User::AtOnce(const std::function<void()>& actions)
{
    if (fGathered)
        return actions();

    fGathered.emplace();
    actions();
    EventLoop& loop = The<EventLoop>();
    // The list is taken out before it is played. Handlers and steps that call the user during Play
    // then find fGathered empty and start lists of their own.
    loop.Play(*std::exchange(fGathered, std::nullopt));
    loop.devices.modifiers = fHeld;
}

void User::Queue(const std::function<void()>& actions)
{
    Require(!fGathered, "the user queues input apart from what is being gathered");
    fGathered.emplace();
    actions();
    std::vector<Input> inputs = std::move(*std::exchange(fGathered, std::nullopt));
    for (Input& input : inputs)
        The<EventLoop>().Plan(std::move(input));
}

void User::SendPointer(UI_PointerEvent event)
{
    fPointer = event.globalPoint;
    event.modifiers |= fHeld;
    Send(event);
}

void User::SendKeyDown(VirtualKey key, std::u16string_view typed, Modifiers modifiers)
{
    modifiers |= fHeld;
    AtOnce([&] {
        // The key-down carries the first unit, or 0 if nothing is typed. A character of two UTF-16
        // units still gets one key-down, followed by two character events.
        Send(UI_KeyboardEvent{UI_KeyboardEvent::kKeyDown, key, typed.empty() ? u'\0' : typed.front(),
                              modifiers});
        for (char16_t unit : typed)
            Send(UI_KeyboardEvent{UI_KeyboardEvent::kCharacter, key, unit, modifiers});
    });
}

void User::Send(Input input)
{
    AtOnce([&] { fGathered->push_back(std::move(input)); });
}

} // namespace standin
