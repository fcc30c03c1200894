#pragma once

#include "platform/host/Events.h"
#include "platform/host/Strings.h"

class IStyleNameTable;

/// Utilities for keyboard shortcuts.
class IShortcutUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1610B};

    /// The modifiers that count when the event's key is taken for a shortcut.
    virtual Modifiers GetShortcutModifiers(const IEvent* event, VirtualKey key) const = 0;
    /// Such as "Ctrl+Num 5". Without forDisplay it is the form that is stored, the same in every language.
    virtual LXString GetShortcutText(VirtualKey key, Modifiers modifiers, bool16 forDisplay) const = 0;
    /// The style of the table that the keys apply, or kInvalidUID.
    virtual UID FindStyleWithShortcut(const IStyleNameTable* table, VirtualKey key,
                                      Modifiers modifiers) const = 0;
};

/// On a selection: the context in which its shortcuts are looked up.
class IShortcutContext : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xD205};
};

/// On the application's action component: the shortcuts of each context.
class IShortcutManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xD203};

    /// The modifiers are a shortcut's bits.
    virtual bool16 IsShortcutEnabled(const IShortcutContext* context, VirtualKey key,
                                     Modifiers modifiers) const = 0;
};
