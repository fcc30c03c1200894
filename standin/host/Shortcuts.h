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
};

void InstallShortcuts();

} // namespace standin
