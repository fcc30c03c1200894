#pragma once

#include "core/plugin/PlugIn.h"
#include "platform/graphics/GraphicsManager.h"

/// The library as the host sees it. While it is loaded the graphics manager's procedure tables are bound;
/// double-buffered views and drag feedback must not be used before.
class GIZMOTRAY_EXPORT GizmotrayPlugIn : public PlugIn {
public:
    /// Answers whether the tables are bound. Once they are, a further load does nothing.
    bool16 Load(ISession* session) override;
    bool16 Unload() override;

private:
    RVXProcResolver fResolver = nullptr;
};

/// The host's way in: the one GizmotrayPlugIn.
extern "C" GIZMOTRAY_EXPORT IPlugIn* GetWidgetPlugIn();

// The library has the version of the host that runs it.
GIZMOTRAY_EXPORT int32 GetGizmotrayMajorVersion();
GIZMOTRAY_EXPORT int32 GetGizmotrayMinorVersion();
GIZMOTRAY_EXPORT int32 GetGizmotrayDotVersion();
