#pragma once

#include "platform/win32/Fonts.h"
#include "standin/host/Host.h"

#include <map>

namespace standin {

/// The font that each device context has selected.
struct DeviceFonts : HostState {
    /// Null while the context has the font that it started with.
    const LOGFONTW* SelectedIn(HDC context) const;

    bool creationFails = false;
    std::map<HDC, HFONT> selected;
};

} // namespace standin
