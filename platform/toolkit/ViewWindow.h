#pragma once

#include "platform/toolkit/OSWindow.h"

// What the toolkit knows of the window that a view is in.

namespace ks_utils {

/// The window that holds the view's pixels; null when it is in none.
ksaui::ui::OS_Window* GetTopLevelOSView(const IControlView* view);

} // namespace ks_utils

namespace VD::os_utils {

/// Real pixels to a unit of the view's window; without a view, of the main screen.
float GetViewScaleFactorReal(const IControlView* view = nullptr);

} // namespace VD::os_utils
