#pragma once

#include "platform/host/Files.h"
#include "platform/host/IDs.h"

class ISession;

/// The object through which the host starts and stops a plug-in. It is not counted.
class IPlugIn {
public:
    /// Answers whether the plug-in is ready for use.
    virtual bool16 Load(ISession* session) = 0;
    virtual bool16 Unload() = 0;
    virtual bool16 CanUnloadEarly() const = 0;
    virtual bool16 IsEnabled() const = 0;
    virtual void LocaleChanged(uint32 language) = 0;
    virtual PluginID GetPluginID() const = 0;
    virtual void SetPluginID(PluginID id) = 0;
    virtual VDFile GetResourceFile() const = 0;
    virtual void VersionChanged(uint32 oldVersion, uint32 newVersion) = 0;
    virtual ~IPlugIn() = default;
};
