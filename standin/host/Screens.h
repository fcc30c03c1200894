#pragma once

#include "platform/host/ScreenInfo.h"
#include "standin/host/Host.h"

namespace standin {

/// The desktop's one screen, and what the host may use of it until a test says otherwise.
inline constexpr RECT kScreenBounds{0, 0, 1920, 1200};

/// What IScreenInfo answers beyond the desktop's one screen.
struct Screens : HostState {
    LXReal pixelsPerInch = 96;
    /// Real pixels to a unit, for what is in no window.
    float scaleFactor = 1;
    LXRect clientRect{kScreenBounds};
    RECT cascadeArea = kScreenBounds;
    RECT defaultWindowRect{0, 0, 800, 600};
};

void InstallScreens();

} // namespace standin
