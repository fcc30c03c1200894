/*
 * Looks ahead in the event loop's waiting input for the next key command, and collects text that
 * an input method has committed. FetchNextKeyEvent leaves the queue alone and keeps the index of
 * its find in fFetched, by which RemoveFetchedKeyEvent later takes the key out. That index holds
 * only while the queue stays unchanged between the two calls.
 */
#include "platform/toolkit/PendingKeys.h"

#include "platform/toolkit/IControlView.h"
#include "standin/host/Bosses.h"
#include "standin/host/EventLoop.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/text/TextUtils.h"

using ksaui::ui::UI_KeyboardEvent;
using standin::EventLoop;
using standin::The;

namespace {

const UI_KeyboardEvent* KeyAt(const std::vector<standin::Input>& inputs, size_t index)
{
    return index < inputs.size() ? std::get_if<UI_KeyboardEvent>(&inputs[index]) : nullptr;
}

} // namespace

UI_KeyboardEvent ksaui::ui::UI_GetKeyboardEventFromOSEvent(const OSKeyEvent& record)
{
    return record.event;
}

bool16 PendingKeyEventHelper::CollectPendingText(IEvent* keyDown, WideString& text)
{
    IEventHandler* holder = standin::KeyFocusHolder();
    const auto context = holder ? QueryOwnOrEnclosing<IIMEContext>(holder) : nullptr;
    auto* composer = standin::As<standin::IMEContext>(context);
    if (!keyDown || keyDown->GetType() != IEvent::kKeyDown || !composer || !composer->IsActive())
        return false;
    // Taking the committed text removes it from the composer, so it is reached only once all the
    // conditions hold.
    text = composer->TakeCommitted();
    return !text.IsEmpty();
}

PendingKeyEventHelper::FetchStatus PendingKeyEventHelper::FetchNextKeyEvent(ksaui::ui::OSKeyEvent& record)
{
    fFetched = -1;
    const std::vector<standin::Input> waiting = The<EventLoop>().Waiting();
    for (size_t index = 0; index < waiting.size(); ++index) {
        const UI_KeyboardEvent* key = KeyAt(waiting, index);
        // Other input ends the search, so a key is not fetched ahead of a click that came before
        // it.
        if (!key)
            return kOtherEvent;
        // A key that comes up, or goes down to type the character after it, is not a key command itself.
        const UI_KeyboardEvent* next = KeyAt(waiting, index + 1);
        // With key down, character and key up of one key waiting at 0, 1 and 2, the key down is
        // passed over and the character is fetched, leaving fFetched at 1.
        const bool typesNext = key->kind == UI_KeyboardEvent::kKeyDown && next &&
                               next->kind == UI_KeyboardEvent::kCharacter && next->key == key->key;
        if (key->kind == UI_KeyboardEvent::kKeyUp || typesNext)
            continue;
        record.event = *key;
        fFetched = static_cast<int32>(index);
        return kKeyEventFetched;
    }
    return kNoKeyEvent;
}

void PendingKeyEventHelper::RemoveFetchedKeyEvent()
{
    if (fFetched < 0)
        return;
    EventLoop& loop = The<EventLoop>();
    const std::vector<standin::Input> waiting = loop.Waiting();
    const UI_KeyboardEvent* fetched = KeyAt(waiting, fFetched);
    const UI_KeyboardEvent* before = fFetched > 0 ? KeyAt(waiting, fFetched - 1) : nullptr;
    // The key down passed over on the way to a character must go with it, or it would remain as a
    // press of its own.
    const bool hasKeyDown = fetched && fetched->kind == UI_KeyboardEvent::kCharacter && before &&
                            before->kind == UI_KeyboardEvent::kKeyDown && before->key == fetched->key;
    // The later entry goes first, since removing the earlier one would shift its index.
    loop.TakeAt(fFetched);
    if (hasKeyDown)
        loop.TakeAt(fFetched - 1);
    fFetched = -1;
}
