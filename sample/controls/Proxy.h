/*
 * Keeps an item's reference point, angle and scale in public fields that code may set directly,
 * and hands them out through the getters of IReferencePointData.
 */
#pragma once

#include "platform/host/ReferencePoint.h"

namespace sample {

/// A nine-point proxy, of an item that is only its ProxyData.
inline constexpr ClassID kProxyBoss = ClassID::Named("ProxyBoss");

struct ProxyData : CLXUnknown<IReferencePointData> {
    using CLXUnknown::CLXUnknown;

    ReferencePointPosition GetPosition() const override { return position; }
    ProxyMode GetMode() const override { return mode; }
    LXReal GetRotationAngle() const override { return angle; }
    LXReal GetHorizontalScale() const override { return scale.x; }
    LXReal GetVerticalScale() const override { return scale.y; }

    ReferencePointPosition position = kCenter;
    ProxyMode mode = kBoxMode;
    LXReal angle = 0;
    // A negative factor means that the item is flipped along that axis.
    LXPoint scale{1, 1};
};

void DefineProxy();

} // namespace sample
