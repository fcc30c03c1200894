#include "core/controls/ShortcutEditBoxEH.h"

#include "platform/host/Beep.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/Session.h"
#include "platform/host/Shortcuts.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/IControlView.h"

using ksaui::ui::UI_KeyboardEvent;
using ksaui::ui::UI_NodeManager;

namespace {

bool IsOnNumericPad(VirtualKey key)
{
    return key >= kNumericPad0 && key <= kNumericPad9;
}

} // namespace

bool ShortcutEditBoxEventFilteringNode::UI_DoPreKeyboardEvent(UI_Node*, const UI_KeyboardEvent& event)
{
    const auto focus = QueryApplicationService<IKeyFocusManager>();
    if (!focus || focus->GetKeyFocusHandler() != fOwner || event.kind != UI_KeyboardEvent::kKeyDown)
        return false;

    KSEvent keyDown{event};
    return keyDown.GetVirtualKey() == kVirtualEscapeKey && Hold(fOwner)->KeyDown(&keyDown);
}

ShortcutEditBoxEH::ShortcutEditBoxEH(ILXUnknown* boss)
    : CVDEditBoxEventHandler(boss), fText(Peek<ITextControlData>(boss)), fView(Peek<IControlView>(boss))
{
}

ShortcutEditBoxEH::ShortcutEditBoxEH(const ShortcutEditBoxEH& other)
    : CVDEditBoxEventHandler(other), fText(other.fText), fView(other.fView)
{
}

ShortcutEditBoxEH& ShortcutEditBoxEH::operator=(const ShortcutEditBoxEH& other)
{
    CVDEditBoxEventHandler::operator=(other);
    fText = other.fText;
    fView = other.fView;
    return *this;
}

ShortcutEditBoxEH::~ShortcutEditBoxEH()
{
    UI_NodeManager* nodes = UI_NodeManager::Get(/*mayBeAbsent=*/true);
    if (nodes && nodes->IsKeyBoardEventFilterNodePresent(fFilter.get()))
        nodes->RemoveKeyboardEventFilterNode(fFilter.get());
}

bool16 ShortcutEditBoxEH::KeyDown(IEvent* event)
{
    if (event->IsHandled())
        return Swallow(event);
    if (event->IsPassedOn())
        return false;

    if (!IsModifierKey(event))
        ShowShortcutOf(event);
    return Swallow(event);
}

void ShortcutEditBoxEH::PreGetKeyFocus()
{
    UI_NodeManager::Get(/*mayBeAbsent=*/false)->AddKeyboardEventFilterNode(fFilter.get());
}

void ShortcutEditBoxEH::PostGiveUpKeyFocus()
{
    UI_NodeManager::Get(/*mayBeAbsent=*/false)->RemoveKeyboardEventFilterNode(fFilter.get());
    CVDEditBoxEventHandler::PostGiveUpKeyFocus();
}

bool16 ShortcutEditBoxEH::IsKeyAllowed(VirtualKey key, Modifiers modifiers)
{
    // These belong to the styles.
    if (IsOnNumericPad(key))
        return (modifiers & (kOptionModifier | kShiftModifier | kCommandModifier)) == 0;
    // These open the system's window menu.
    if (key == kVirtualSpaceKey)
        return modifiers != kOptionModifier && modifiers != (kOptionModifier | kShiftModifier);
    return key != kVirtualCapsLockKey;
}

void ShortcutEditBoxEH::SetCursorToEnd()
{
    if (InterfacePtr<IEditBoxAttributes> attributes{fView})
        attributes->SelectRange(IEditBoxAttributes::kEndOfText, IEditBoxAttributes::kEndOfText);
}

bool16 ShortcutEditBoxEH::IsModifierKey(const IEvent* event)
{
    const VirtualKey key = event->GetVirtualKey();
    return key == kVirtualCmdKey || key == kVirtualShiftKey || key == kVirtualOptionAltKey ||
           key == kVirtualMacControlKey;
}

bool16 ShortcutEditBoxEH::Swallow(IEvent* event)
{
    event->SetSystemHandled(true);
    return true;
}

void ShortcutEditBoxEH::ShowShortcutOf(const IEvent* event)
{
    const auto shortcuts = UtilsBoss::QueryUtils<IShortcutUtils>();
    if (!shortcuts)
        return;

    const VirtualKey key = event->GetVirtualKey();
    const Modifiers modifiers = shortcuts->GetShortcutModifiers(event, key);
    if (!IsKeyAllowed(key, modifiers))
        return SystemBeep();

    const LXString shortcut = shortcuts->GetShortcutText(key, modifiers, /*forDisplay=*/true);
    if (shortcut == fText->GetString())
        return;

    fText->SetString(shortcut);
    SetCursorToEnd();
}

bool16 StyleShortcutEditBoxEH::KeyDown(IEvent* event)
{
    switch (event->GetVirtualKey()) {
    case kVirtualDeleteKey:
    case kVirtualBackspaceKey:
        if (InterfacePtr<ITextControlData> text{this})
            text->SetString(LXString{});
        return true;
    case kVirtualTabKey:
    case kVirtualEscapeKey:
    case kVirtualReturnKey:
    case kVirtualEnterKey: return false;
    default: return ShortcutEditBoxEH::KeyDown(event);
    }
}

bool16 StyleShortcutEditBoxEH::AttemptApplyEntry()
{
    const bool16 applied = ShortcutEditBoxEH::AttemptApplyEntry();
    if (!applied)
        NotifyObserver(this);
    return applied;
}

bool16 StyleShortcutEditBoxEH::IsKeyAllowed(VirtualKey key, Modifiers modifiers)
{
    if ((modifiers & kControlModifier) || modifiers == kOptionModifier)
        return false;
    return IsOnNumericPad(key);
}
