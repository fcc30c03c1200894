#pragma once

#include "platform/graphics/GraphicsManager.h"

namespace standin {

/// The binding of the client procedure tables. Like the loaded library, it outlasts a run of the host.
struct GraphicsBinding {
    bool shouldFail = false;
    bool isBound = false;
    int32 attempts = 0;
    int32 releases = 0;
};

extern GraphicsBinding gGraphicsBinding;

} // namespace standin
