#pragma once

#include "platform/host/Unknown.h"

class IControlView;

/// An optional service of the session that keeps the user away from parts of the interface.
class IVetoService : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1641F};

    virtual bool16 VetoesWidget(const IControlView* widget) const = 0;
};
