#pragma once

#include "platform/host/Types.h"
#include "platform/win32/System.h"

/// The time of sprites and trackers, in sixtieths of a second.
inline uint32 GetCurrentTicks()
{
    constexpr double kMillisecondsPerTick = 16.6667;
    return Saturate<uint32>(GetTickCount() / kMillisecondsPerTick);
}
