#pragma once

#include "platform/host/DataHolders.h"

// What a saved workspace tells a panel, and asks about one.

/// On a panel: whether the user has yet to see it.
using INeverShownFlag = IValueHolder<bool16, 0x1641A>;

/// On a panel that wants the object which a subclass of the workspace's reader holds for the panels.
class IHeldInterfaceReceiver : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x17C02};

    /// The object may be null.
    virtual void ReceiveHeldInterface(ILXUnknown* held, int32 options) = 0;
};

/// The session's records of the extensions that host panels.
class IExtensionRecords : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x20D01};

    struct Record {
        LXString extensionID;
    };

    /// Null for a panel that no extension hosts.
    virtual const Record* FindRecord(const WidgetID& panel) const = 0;
};
