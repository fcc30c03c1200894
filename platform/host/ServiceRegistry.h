#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Session.h"

/// The session's list of the bosses that provide each service, in the order of their registration.
class IServiceRegistry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x120};

    virtual int32 GetProviderCount(ServiceID service) const = 0;
    /// The provider's boss; null for an index outside the list.
    virtual InterfacePtr<ILXUnknown> QueryProvider(ServiceID service, int32 index) = 0;
};

/// Those providers of the service that have the interface, held and in their order. None for kInvalidService.
template <class Interface>
R8Vector<InterfacePtr<Interface>> ProvidersOf(ServiceID service)
{
    R8Vector<InterfacePtr<Interface>> providers;
    const auto registry = service != kInvalidService ? QuerySessionService<IServiceRegistry>() : nullptr;
    for (int32 i = 0, count = registry ? registry->GetProviderCount(service) : 0; i < count; ++i) {
        if (InterfacePtr<Interface> provider{registry->QueryProvider(service, i)})
            providers.push_back(std::move(provider));
    }
    return providers;
}
