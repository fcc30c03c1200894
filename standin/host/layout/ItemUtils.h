#pragma once

#include "standin/host/Host.h"

namespace standin {

/// What the user has chosen about the handles of every item.
struct HandlePreferences : HostState {
    bool showsCenterHandle = true;
    bool barsBoxHandles = false;
    bool prefersSolidAnchors = false;
};

void InstallItemUtils();

} // namespace standin
