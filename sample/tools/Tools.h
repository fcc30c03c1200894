#pragma once

#include "platform/host/tracking/Tools.h"
#include "sample/Widgets.h"

namespace sample {

/// Draws paths, and so works on their points.
inline constexpr ClassID kPenToolBoss = ClassID::Named("PenToolBoss");
inline constexpr ClassID kTypeToolBoss = ClassID::Named("TypeToolBoss");
inline constexpr ClassID kFrameGridToolBoss = ClassID::Named("FrameGridToolBoss");

inline constexpr ClassID kSliderBoss = ClassID::Named("SliderBoss");
inline constexpr ClassID kSliderTrackerBoss = ClassID::Named("SliderTrackerBoss");

// Widgets without looks, which watch the pointer for as long as they are in a window.
inline constexpr ClassID kPositionWatcherBoss = ClassID::Named("PositionWatcherBoss");
inline constexpr ClassID kRolloverWatcherBoss = ClassID::Named("RolloverWatcherBoss");

inline constexpr WidgetID kXFieldID{301};
inline constexpr WidgetID kYFieldID{302};
inline constexpr WidgetID kOpacitySliderID{303};
inline constexpr WidgetID kPositionWatcherID{304};
inline constexpr WidgetID kRolloverWatcherID{305};

/// Defines these bosses and the two selection tools, and translates the keys of their hints.
void DefineTools();
/// Puts the tools in the tool box, and chooses the selection tool.
void OpenToolBox();

/// The pointer's position, a slider 108 wide that runs from 0 to 100 and stands at 30, and both watchers.
Widget InfoPanel();

} // namespace sample
