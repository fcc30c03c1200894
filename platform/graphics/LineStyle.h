#pragma once

#include "platform/host/Unknown.h"

/// On the boss of a port that can end and join lines in more than one way. Both are part of the port's state.
class IPortLineStyle : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IPortLineStyle");

    enum Cap : int32 { kButtCap = 0 };
    enum Join : int32 { kMiterJoin = 0 };

    virtual void SetLineCap(Cap cap) = 0;
    virtual void SetLineJoin(Join join) = 0;
};
