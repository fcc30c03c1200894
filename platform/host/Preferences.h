#pragma once

#include "platform/host/Session.h"

/// The preferences of the context's workspace; without one, those of the session. May be null.
InterfacePtr<ILXUnknown> QueryPreferences(LXIID iid, const IActiveContext* context);

template <class Interface>
InterfacePtr<Interface> QueryPreferences(const IActiveContext* context)
{
    return Typed<Interface>(QueryPreferences(Interface::kIID, context));
}
