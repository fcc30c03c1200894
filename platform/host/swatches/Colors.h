#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Geometry.h"

struct ColorValue {
    static constexpr int32 kRGBSpace = 5;

    int32 space = kRGBSpace;
    R8Vector<LXReal> components{};

    bool operator==(const ColorValue&) const = default;
};

using IColorData = IValueHolder<ColorValue, 0x1F01>;

/// The colours that guides, layers and the like can have. IColorUtils knows their count and names.
class IIndexedColorList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F03};

    virtual UIDRef GetNthColor(int32 index) const = 0;
};
