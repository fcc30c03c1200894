#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

/// The session's conventions for writing numbers.
class ISessionLocale : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10D};

    virtual const LXString& GetDecimalSeparator() const = 0;
};
