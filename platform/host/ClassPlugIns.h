#pragma once

#include "platform/host/Unknown.h"

// Which plug-in a boss class comes from, and so where its resources are.

/// An interface that every boss has from the plug-in that defines its class.
inline constexpr LXIID kAnyInterfaceIID{0x101};

class IClassDescription : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IClassDescription");

    /// The plug-in that gave the class that interface.
    virtual PluginID GetPluginID(LXIID iid) const = 0;
};

/// A service of the session.
class IClassPlugInLookup : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x104};

    /// Null for a class of no plug-in.
    virtual InterfacePtr<IClassDescription> QueryClassDescription(ClassID bossClass) const = 0;
};

/// The plug-in that defines the class of the object's boss, or kInvalidPlugin.
PluginID GetPluginID(const ILXUnknown* object);
