#pragma once

#include "platform/host/Unknown.h"

/// The composed lines of a story text view.
class ITextLines : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21778};
};
