#pragma once

#include "platform/host/Resources.h"

class VDBaseResourceShell {
public:
    /// Answers false, and leaves the directory alone, when the plug-in has none. A null locale is the user's.
    static bool16 GetPathToPluginResourcesDirectory(PluginID plugIn, VDFile& directory,
                                                    const LXLocaleId* locale);
};

/// Goes down from a plug-in's resource directory to that of one type of resource.
void AppendResourceTypeDirectory(VDFile& directory, RsrcType type);
