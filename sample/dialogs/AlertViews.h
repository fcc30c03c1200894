#pragma once

#include "dialogs/alerts/AlertViews.h"

namespace sample {

inline constexpr WidgetID kAlertMessageID{201};
inline constexpr WidgetID kDontShowAgainCheckBoxID{202};

/// Stands in for the plug-in that has the views of the alert dialogs.
void DefineAlertViews();

/// From now on the library carries the host's alerts out: they show, and wait for the user.
void UseClientAlerts();

} // namespace sample
