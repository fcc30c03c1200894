#pragma once

#include "platform/host/Geometry.h"

/// The endless line through two points.
struct LXLine {
    LXPoint first;
    LXPoint second;

    /// Nothing for a vertical line.
    constexpr std::optional<LXReal> GetSlope() const
    {
        if (RealsEqual(first.x, second.x))
            return std::nullopt;
        return (second.y - first.y) / (second.x - first.x);
    }

    /// Nothing for a vertical line.
    constexpr std::optional<LXReal> SolveForY(LXReal x) const
    {
        const auto slope = GetSlope();
        return slope ? std::optional{first.y + *slope * (x - first.x)} : std::nullopt;
    }
};
