#pragma once

#include "platform/host/Geometry.h"

namespace standin {

/// In pixels: how near a guide draws a point to itself, once a spread's snapping has been switched on.
inline constexpr LXReal kSnapDistance = 4;

void InstallSnapping();

} // namespace standin
