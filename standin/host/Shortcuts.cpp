/*
 * Words a shortcut for display and finds the style that has a given shortcut, as a utility on the
 * utils boss. The text is built from the names of the held modifiers, in table order, followed by
 * the name of the key.
 */
#include "standin/host/Shortcuts.h"

#include "platform/host/styles/StyleTables.h"
#include "standin/host/Bosses.h"
#include "standin/host/Session.h"

namespace standin {

namespace {

// The order of the rows is the order in the text: the control and shift modifiers with the Home
// key give "Win+Shift+Home".
constexpr std::pair<Modifiers, const char*> kModifierNames[] = {
    {kControlModifier, "Win+"},
    {kCommandModifier, "Ctrl+"},
    {kOptionModifier, "Alt+"},
    {kShiftModifier, "Shift+"},
};

constexpr std::pair<VirtualKey, const char*> kKeyNames[] = {
    {kVirtualBackspaceKey, "Backspace"}, {kVirtualTabKey, "Tab"},        {kVirtualReturnKey, "Return"},
    {kVirtualEscapeKey, "Esc"},          {kVirtualSpaceKey, "Space"},    {kVirtualEnterKey, "Enter"},
    {kVirtualDeleteKey, "Delete"},       {kVirtualLeftArrowKey, "Left"}, {kVirtualRightArrowKey, "Right"},
    {kVirtualUpArrowKey, "Up"},          {kVirtualDownArrowKey, "Down"}, {kVirtualPageUpKey, "Page Up"},
    {kVirtualPageDownKey, "Page Down"},  {kVirtualHomeKey, "Home"},      {kVirtualEndKey, "End"},
};

WideString NameOf(VirtualKey key)
{
    // Named keys are looked up first, so that a key whose code could also pass for a character
    // gets its name.
    for (const auto& [named, name] : kKeyNames) {
        if (named == key)
            return name;
    }
    if (key >= kNumericPad0 && key <= kNumericPad9)
        return WideString{"Num " + std::to_string(key - kNumericPad0)};

    WideString character;
    // The null key, and unnamed codes from kVirtualEnterKey up, leave the string empty, so a
    // shortcut with such a key shows its modifiers alone.
    if (key != kVirtualNullKey && key < kVirtualEnterKey)
        character.Append(static_cast<char32_t>(key));
    return character;
}

} // namespace

LXString ShortcutUtils::GetShortcutText(VirtualKey key, Modifiers modifiers, bool16) const
{
    LXString text;
    for (const auto& [modifier, name] : kModifierNames) {
        if (modifiers & modifier)
            text.Append(name);
    }
    text.Append(NameOf(key));
    text.SetTranslatable(false);
    return text;
}

UID ShortcutUtils::FindStyleWithShortcut(const IStyleNameTable* table, VirtualKey key,
                                         Modifiers modifiers) const
{
    for (int32 i = 0, count = table->GetNumStyles(); i < count; ++i) {
        const auto style = Instantiate<IStyleShortcut>({GetDataBase(table), table->GetNthStyle(i)});
        // GetShortcutKey fills in held before it is compared. The modifiers must match exactly, so
        // a style on Shift and a key is not found by the key alone.
        if (Modifiers held = kNoModifiers; style && style->GetShortcutKey(&held) == key && held == modifiers)
            return GetUID(style);
    }
    return kInvalidUID;
}

void InstallShortcuts()
{
    DefineBoss(kUtilsBoss).With<ShortcutUtils>();
}

} // namespace standin
