#pragma once

#include "platform/host/Unknown.h"

/// An optional service of the session that notes what the user does.
class ISessionEventLog : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1641B};

    virtual bool16 IsEnabled() const = 0;
    /// The subcategory may be null.
    virtual void LogEvent(const char* category, const char* subcategory, const char* event) = 0;
};
