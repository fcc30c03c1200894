/*
 * Counts beeps in the host's state instead of making a sound.
 */
#include "standin/host/Beep.h"

#include "standin/host/Host.h"

namespace {

struct Speaker : standin::HostState {
    int32 beeps = 0;
};

} // namespace

void SystemBeep()
{
    ++standin::The<Speaker>().beeps;
}

int32 standin::BeepCount()
{
    return The<Speaker>().beeps;
}
