#pragma once

#include "platform/host/Geometry.h"

/// Tells a query for bounds in which coordinates to answer.
struct MatrixRecord {
    /// The kind whose coordinates the matrix leads to.
    static constexpr int32 kPlainMatrix = 0;
    /// The coordinates of the item's parent.
    static constexpr int32 kParentMatrix = 1;
    /// The item's own inner coordinates.
    static constexpr int32 kInnerMatrix = 3;

    int32 kind = kPlainMatrix;
    LXMatrix matrix{};
};
