#pragma once

#include "platform/host/Unknown.h"

/// The session's list of the bosses that provide each service, in the order of their registration.
class IServiceRegistry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x120};

    virtual int32 GetProviderCount(ServiceID service) const = 0;
    /// The provider's boss; null for an index outside the list.
    virtual InterfacePtr<ILXUnknown> QueryProvider(ServiceID service, int32 index) = 0;
};
