/*
 * Declares the utility that reads the modifiers of an event, words a shortcut and looks up a style
 * by it, and the function that adds it to the utils boss.
 */
#pragma once

#include "platform/host/Shortcuts.h"

namespace standin {

class ShortcutUtils : public CLXUnknown<IShortcutUtils> {
public:
    using CLXUnknown::CLXUnknown;

    Modifiers GetShortcutModifiers(const IEvent* event, VirtualKey) const override
    {
        return event->GetModifiers();
    }
    LXString GetShortcutText(VirtualKey key, Modifiers modifiers, bool16 forDisplay) const override;
    /// The first of those that have it.
    UID FindStyleWithShortcut(const IStyleNameTable* table, VirtualKey key, Modifiers modifiers) const override;
};

void InstallShortcuts();

} // namespace standin
