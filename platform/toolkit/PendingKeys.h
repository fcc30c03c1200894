#pragma once

#include "platform/host/Strings.h"
#include "platform/toolkit/Nodes.h"

namespace ksaui::ui {

/// A key event as the operating system queued it.
struct OSKeyEvent {
    UI_KeyboardEvent event;
};

UI_KeyboardEvent UI_GetKeyboardEventFromOSEvent(const OSKeyEvent& record);

} // namespace ksaui::ui

/// Reads the key events that are still queued behind the one being handled.
class PendingKeyEventHelper {
public:
    enum FetchStatus : int32 {
        kNoKeyEvent = 0,
        /// Something other than a key comes next.
        kOtherEvent = 1,
        kKeyEventFetched = 2,
    };

    /// The text that an input method has committed with the key going down. False when there is none.
    bool16 CollectPendingText(IEvent* keyDown, WideString& text);
    /// Looks at the next queued key that types or edits, and leaves it queued.
    FetchStatus FetchNextKeyEvent(ksaui::ui::OSKeyEvent& record);
    /// Takes the key that FetchNextKeyEvent looked at off the queue, with the key-down that went with it.
    void RemoveFetchedKeyEvent();

private:
    int32 fFetched = -1;
};
