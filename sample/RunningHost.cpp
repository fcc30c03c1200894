/*
 * Starts and stops a host around the library and the sample plug-in, calling both directly instead
 * of finding them in loaded modules.
 */
#include "sample/RunningHost.h"

#include "core/plugin/GizmotrayPlugIn.h"
#include "sample/SamplePlugIn.h"
#include "standin/host/Session.h"

namespace sample {

RunningHost::RunningHost()
{
    standin::Require(GetWidgetPlugIn()->Load(standin::Session()), "the library loads");
    GetSamplePlugIn()->define();
}

std::vector<std::string> RunningHost::Stop()
{
    auto leftovers = fHost.Stop();
    GetWidgetPlugIn()->Unload();
    return leftovers;
}

} // namespace sample
