#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Geometry.h"

/// What Shift does to a point that is dragged from the anchor: a direction whose slope lies between 1/2 and 2
/// goes to 45 degrees, by shortening the longer leg to the shorter; a flatter or steeper one goes to the nearer
/// axis, as does one whose shorter leg is below 1.
GIZMOTRAY_EXPORT void ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point);
