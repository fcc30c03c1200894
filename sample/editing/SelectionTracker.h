#pragma once

#include "tools/editing/CSelectionTracker.h"

namespace sample {

/// The tracker of the selection tool, which the registry gives for presses beside the handles.
inline constexpr ClassID kSelectionTrackerBoss = ClassID::Named("SelectionTrackerBoss");

/// A press on an item hands the drag to the item's move tracker, with Command to that of the next item down
/// the stack; a press beside the items draws a marquee. Shift adds to the selection.
class SelectionTracker : public CSelectionTracker {
public:
    using CSelectionTracker::CSelectionTracker;

    bool16 BeginTracking(IEvent* event) override;

protected:
    /// Also selects the item, unless it is selected already.
    InterfacePtr<ITracker> CreateMoveTracker(ILXUnknown* item, const LXPoint& point, int32 flags,
                                             bool16 alreadySelected, const UIDList* extraItems) override;
    int32 GetMarqueeSelectAction(bool16 shift, int32 options) override;
    int32 GetItemSelectAction(bool16 shift, int32 options) override;
};

void DefineSelectionTracker();

} // namespace sample
