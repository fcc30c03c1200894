#pragma once

#include "platform/host/DataBase.h"

/// On a workspace's subject; the lazy data lists swatches by UID.
inline constexpr LXIID kSwatchChangeProtocol{0x14C};

class ISwatchKind : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F0E};

    /// A swatch of this kind is the host's own business: panels neither follow it nor take it in a drop.
    static constexpr int32 kInternal = 5;

    virtual int32 GetKind() const = 0;
};

class ISwatchGroupUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F2F};

    virtual bool16 IsGroup(const UIDRef& object) const = 0;
};
