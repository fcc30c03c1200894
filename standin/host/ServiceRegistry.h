#pragma once

#include "platform/host/ServiceRegistry.h"

namespace standin {

void InstallServiceRegistry();

/// Adds the object's boss to the providers of the service, and holds it until the host stops.
void RegisterProvider(ServiceID service, const ILXUnknown* provider);

} // namespace standin
