#pragma once

#include "platform/graphics/Text.h"
#include "standin/host/Host.h"

#include <map>

namespace standin {

/// The looks of the user interface, behind the session's colour and font tables.
struct Theme : HostState {
    const InterfaceFontInfo& FontOf(InterfaceFontID id) const;

    bool isBright = true;
    std::map<InterfaceFontID, InterfaceFontInfo> fonts{{kWindowFontID, {}},
                                                       {kWindowHiliteFontID, {.bold = true}}};
};

RealRVXColor ColorOf(InterfaceColor color);

void InstallTheme();

} // namespace standin
