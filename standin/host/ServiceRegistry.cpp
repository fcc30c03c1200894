/*
 * Keeps a list of provider objects for each service and lets the session's boss count them and
 * hand them out by index. RegisterProvider appends to the list, so indexes follow the order of
 * registration.
 */
#include "standin/host/ServiceRegistry.h"

#include "platform/host/R8Vector.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"

#include <map>

namespace standin {

namespace {

struct Providers : HostState {
    // The map is swapped out before it is cleared, so a lookup made while the providers are being
    // released finds an empty map and not one half destroyed.
    void LetGo() override { std::exchange(byService, {}).clear(); }

    std::map<ServiceID, std::vector<InterfacePtr<ILXUnknown>>> byService;
};

class ServiceRegistry : public CLXUnknown<IServiceRegistry> {
public:
    using CLXUnknown::CLXUnknown;

    int32 GetProviderCount(ServiceID service) const override
    {
        return LengthOf(The<Providers>().byService[service]);
    }

    InterfacePtr<ILXUnknown> QueryProvider(ServiceID service, int32 index) override
    {
        const auto& providers = The<Providers>().byService[service];
        return IsIndexIn(providers, index) ? providers[index] : nullptr;
    }
};

} // namespace

void InstallServiceRegistry()
{
    DefineBoss(kSessionBoss).With<ServiceRegistry>();
}

void RegisterProvider(ServiceID service, const ILXUnknown* provider)
{
    The<Providers>().byService[service].emplace_back(provider);
}

} // namespace standin
