#pragma once

#include "platform/host/Session.h"

class ISelectionManager;

/// Utilities for selections.
class ISelectionUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16103};

    /// An interface, such as a suite, of the selection; with null, of the active one. May be null.
    virtual InterfacePtr<ILXUnknown> QuerySelectionInterface(LXIID iid, ISelectionManager* selection) const = 0;
};

template <class Interface>
InterfacePtr<Interface> QuerySelectionInterface(ISelectionManager* selection = nullptr)
{
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    return utils ? Typed<Interface>(utils->QuerySelectionInterface(Interface::kIID, selection)) : nullptr;
}
