#include "core/plugin/GizmotrayPlugIn.h"

#include "platform/host/Session.h"

namespace {

GizmotrayPlugIn gPlugIn;

} // namespace

bool16 GizmotrayPlugIn::Load(ISession* session)
{
    if (session)
        PlugIn::Load(session);
    if (fResolver)
        return true;

    fResolver = GRUser::Instance()->GetProcResolver();
    if (RVXBindClientTables(fResolver))
        return true;

    // A stored resolver would tell the next load that the tables are bound.
    fResolver = nullptr;
    return false;
}

bool16 GizmotrayPlugIn::Unload()
{
    if (fResolver) {
        RVXReleaseClientTables();
        fResolver = nullptr;
    }
    return true;
}

IPlugIn* GetWidgetPlugIn()
{
    return &gPlugIn;
}

int32 GetGizmotrayMajorVersion()
{
    return GetExecutionContextSession()->QueryApplication()->GetMajorVersion();
}

int32 GetGizmotrayMinorVersion()
{
    return GetExecutionContextSession()->QueryApplication()->GetMinorVersion();
}

int32 GetGizmotrayDotVersion()
{
    return GetExecutionContextSession()->QueryApplication()->GetDotVersion();
}
