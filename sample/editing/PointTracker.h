#pragma once

#include "tools/editing/SplineBaseTracker.h"

namespace sample {

/// Drags the point of a path that the boss's IResizeTrackerData names, and edits it with one command.
inline constexpr ClassID kPointTrackerBoss = ClassID::Named("PointTrackerBoss");

class PointTracker : public SplineBaseTracker {
public:
    using SplineBaseTracker::SplineBaseTracker;

    /// Shows the point's path, and prepares the command that puts the point where the drag leaves it.
    bool16 BeginTracking(IEvent* event) override;
};

void DefinePointTracker();

} // namespace sample
