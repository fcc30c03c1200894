#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// Utilities for pages and angles.
class IPageAndAngleUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C36};

    /// The same direction as an angle above -180 degrees and up to 180.
    virtual LXReal NormalizeAngle(LXReal degrees) const = 0;
};
