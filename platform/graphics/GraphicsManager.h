#pragma once

#include "platform/host/Types.h"

/// Finds the graphics manager's procedures by name.
using RVXProcResolver = struct OpaqueProcResolver*;

/// The host's side of the graphics manager.
class GRUser {
public:
    static GRUser* Instance();
    RVXProcResolver GetProcResolver() const;
};

/// Binds the client procedure tables. True when they are bound, also from before.
bool16 RVXBindClientTables(RVXProcResolver resolver);
void RVXReleaseClientTables();
