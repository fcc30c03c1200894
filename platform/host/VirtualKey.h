#pragma once

#include "platform/host/Types.h"

/// A key of the keyboard, whatever it types. Letters and digits have the code of their capital.
enum VirtualKey : int32 {
    kVirtualNullKey = 0,
    kVirtualBackspaceKey = 0x08,
    kVirtualTabKey = 0x09,
    kVirtualReturnKey = 0x0D,
    kVirtualEscapeKey = 0x1B,
    kVirtualSpaceKey = 0x20,

    // The keys without a character lie above all of Unicode.
    kVirtualEnterKey = 0x110000,
    kVirtualDeleteKey,
    kVirtualLeftArrowKey,
    kVirtualRightArrowKey,
    kVirtualUpArrowKey,
    kVirtualDownArrowKey,
    kVirtualPageUpKey,
    kVirtualPageDownKey,
    kVirtualHomeKey,
    kVirtualEndKey,
    kVirtualCapsLockKey,
    kVirtualCmdKey,
    kVirtualShiftKey,
    kVirtualOptionAltKey,
    kVirtualMacControlKey,
    kNumericPad0,
    kNumericPad1,
    kNumericPad2,
    kNumericPad3,
    kNumericPad4,
    kNumericPad5,
    kNumericPad6,
    kNumericPad7,
    kNumericPad8,
    kNumericPad9,
};

/// The key that types the character.
constexpr VirtualKey VirtualKeyOf(char32_t character)
{
    const bool isSmallLetter = character >= U'a' && character <= U'z';
    return static_cast<VirtualKey>(isSmallLetter ? character - U'a' + U'A' : character);
}

/// The modifier keys, as the bits that they have in a shortcut.
using Modifiers = uint16;
inline constexpr Modifiers kNoModifiers = 0;
inline constexpr Modifiers kCommandModifier = 0x1;
inline constexpr Modifiers kShiftModifier = 0x10;
inline constexpr Modifiers kOptionModifier = 0x100;
inline constexpr Modifiers kControlModifier = 0x1000;
