#pragma once

#include "platform/host/Unknown.h"

/// A utility that answers the user's preferences about dragging and placing.
class ITrackerPrefsUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16413};

    /// Whether new windows go on cascading, instead of starting again at the top left.
    virtual bool16 CascadesWithoutLimit() const = 0;
    /// In milliseconds: after how long a press counts as held. All ones is never.
    virtual uint32 GetHoldDelay() const = 0;
};
