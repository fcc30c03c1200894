#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

class ISpread;

/// Utilities for pages and angles.
class IPageAndAngleUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C36};

    /// The same direction as an angle above -180 degrees and up to 180.
    virtual LXReal NormalizeAngle(LXReal degrees) const = 0;

    /// The spread's page at a point of the pasteboard, or else its first.
    virtual UIDRef FindPageAt(const ISpread* spread, const LXPoint& point) const = 0;
    /// The point of the pasteboard from which places on the page are measured.
    virtual LXPoint GetPageOrigin(const UIDRef& page) const = 0;
};
