#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IPlugIn.h"
#include "platform/host/Resources.h"

/// Access to the resources in the library's own file.
class GIZMOTRAY_EXPORT WResourceAccess : public WBaseResourceAccess {
public:
    using WBaseResourceAccess::WBaseResourceAccess;
    ~WResourceAccess() override;
};

/// A plug-in that needs nothing done to load or unload. It keeps the ID that the host gives it.
class GIZMOTRAY_EXPORT PlugIn : public IPlugIn {
public:
    bool16 Load(ISession*) override { return true; }
    bool16 Unload() override { return true; }
    bool16 CanUnloadEarly() const override { return false; }
    bool16 IsEnabled() const override { return true; }
    void LocaleChanged(uint32 /*language*/) override {}
    PluginID GetPluginID() const override { return fPluginID; }
    void SetPluginID(PluginID id) override { fPluginID = id; }
    /// The library's own file; empty when the system could not name it.
    VDFile GetResourceFile() const override;
    void VersionChanged(uint32 /*oldVersion*/, uint32 /*newVersion*/) override {}

private:
    PluginID fPluginID = kInvalidPlugin;
};
