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

private:
    /// Gives the sprite the path of the handle, on the pasteboard, and marks the dragged point in it.
    void ShowPathOf(IPathGeometry* item, const PointSelector& handle);
    /// Makes the command that is to move the handle's point of the item.
    void PrepareCommand(IPathGeometry* item, const PointSelector& handle);
};

void DefinePointTracker();

} // namespace sample
