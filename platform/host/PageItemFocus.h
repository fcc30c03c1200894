#pragma once

#include "platform/host/Unknown.h"

/// On a widget that is placed on the layout: whether it has the user's attention.
class IPageItemFocus : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x61C};

    virtual void RevokePageItemFocus() = 0;
};
