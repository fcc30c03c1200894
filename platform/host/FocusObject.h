#pragma once

#include "platform/host/Unknown.h"

/// On a widget that takes key focus on behalf of another object, such as a page item.
class IFocusObjectSource : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D301};

    /// May be null.
    virtual InterfacePtr<ILXUnknown> QueryFocusObject() const = 0;
};
