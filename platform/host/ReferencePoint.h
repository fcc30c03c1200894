#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// What the nine-point proxy shows of the selected items.
class IReferencePointData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x65C};

    /// A point of the items' own box, before they are rotated or flipped.
    enum ReferencePointPosition : int32 {
        kTopLeft = 0,
        kTopMiddle = 1,
        kTopRight = 2,
        kLeftMiddle = 3,
        kCenter = 4,
        kRightMiddle = 5,
        kBottomLeft = 6,
        kBottomMiddle = 7,
        kBottomRight = 8,
        kNoPosition = 9,
        kOtherPosition = 10, ///< A point that is none of the nine.
    };

    /// What the proxy stands for. In any other mode it has no points to click.
    enum ProxyMode : int32 { kBoxMode = 0, kLineMode = 1, kContentMode = 4 };

    virtual ReferencePointPosition GetPosition() const = 0;
    virtual ProxyMode GetMode() const = 0;
    /// In degrees, anticlockwise on the screen.
    virtual LXReal GetRotationAngle() const = 0;
    /// A scale is negative when the items are flipped.
    virtual LXReal GetHorizontalScale() const = 0;
    virtual LXReal GetVerticalScale() const = 0;
};
