#pragma once

#include "platform/host/Beep.h"
#include "platform/host/Types.h"

namespace standin {

/// How often the system has beeped in this run of the host.
int32 BeepCount();

} // namespace standin
