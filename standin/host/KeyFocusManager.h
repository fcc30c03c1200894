#pragma once

#include "platform/host/KeyFocus.h"

namespace standin {

void InstallKeyFocusManager();

/// The handler that gets the keys, or null.
IEventHandler* KeyFocusHolder();
/// The handler in a palette that last asked to be remembered, or null.
IEventHandler* RememberedPaletteFocus();
/// Whether the handler of the widget's boss is that one.
bool HasKeyFocus(const ILXUnknown* widget);
/// Asks the manager to give key focus to the handler of the widget's boss.
bool RequestKeyFocusFor(const ILXUnknown* widget);

} // namespace standin
