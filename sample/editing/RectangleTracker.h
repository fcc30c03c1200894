#pragma once

#include "tools/editing/CPathCreationTracker.h"

namespace sample {

/// Draws rectangle frames: a press and a drag on the layout make one, or a grid of them.
inline constexpr ClassID kRectangleFrameToolBoss = ClassID::Named("RectangleFrameToolBoss");
/// The tracker of that tool, as the tracker registry makes it for a press in a layout view.
inline constexpr ClassID kRectangleTrackerBoss = ClassID::Named("RectangleTrackerBoss");

/// Makes graphic frames, whose sides take the length of those of other items when they are nearly as long.
class RectangleFrameTracker : public CPathCreationTracker {
public:
    using CPathCreationTracker::CPathCreationTracker;

protected:
    CursorOptions GetCursorOption() override { return kFrameCursorOption; }
    bool16 IsGraphicFrame() override { return true; }
};

/// Defines the tool and its tracker, and registers the tracker for the tool.
void DefineRectangleTracker();

} // namespace sample
