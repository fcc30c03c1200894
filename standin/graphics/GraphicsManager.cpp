/*
 * Records in one global whether the client tables are bound, and counts attempts and releases.
 */
#include "standin/graphics/GraphicsManager.h"

standin::GraphicsBinding standin::gGraphicsBinding;

using standin::gGraphicsBinding;

GRUser* GRUser::Instance()
{
    static GRUser user;
    return &user;
}

RVXProcResolver GRUser::GetProcResolver() const
{
    return reinterpret_cast<RVXProcResolver>(&gGraphicsBinding);
}

bool16 RVXBindClientTables(RVXProcResolver resolver)
{
    ++gGraphicsBinding.attempts;
    // A failing attempt leaves an earlier binding in place, so the result can still be true.
    if (resolver && !gGraphicsBinding.shouldFail)
        gGraphicsBinding.isBound = true;
    return gGraphicsBinding.isBound;
}

void RVXReleaseClientTables()
{
    ++gGraphicsBinding.releases;
    gGraphicsBinding.isBound = false;
}
