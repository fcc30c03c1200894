#pragma once

#include "platform/host/IDs.h"

namespace sample {

// Each drags the selected items, or their points, and stands on a boss like kTrackerBoss with a sprite.
/// Moves the items, or with Option/Alt their duplicates.
inline constexpr ClassID kMoveTrackerBoss = ClassID::Named("MoveTrackerBoss");
/// Resizes the items by a handle of their box; the opposite handle stays.
inline constexpr ClassID kResizeTrackerBoss = ClassID::Named("ResizeTrackerBoss");
/// Reshapes a path from one of its path handles.
inline constexpr ClassID kPathPointTrackerBoss = ClassID::Named("PathPointTrackerBoss");

/// Defines these bosses, and registers them for the handles of splines, groups and images.
void DefineTransformTrackers();

} // namespace sample
