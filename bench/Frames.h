#pragma once

#include "standin/host/layout/Layout.h"

/// Adds a frame of that size for each index from the first up to the end, a hundred to a row, each a pitch
/// further on than the one before.
inline void AddFramesInRows(standin::Node* layer, int32 first, int32 end, const LXPoint& size,
                            const LXPoint& pitch)
{
    constexpr int32 kFramesInARow = 100;
    for (int32 i = first; i < end; ++i)
        AddFrame(layer,
                 LXRect{kZeroPoint, size} + LXPoint(i % kFramesInARow * pitch.x, i / kFramesInARow * pitch.y));
}
