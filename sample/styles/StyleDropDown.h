#pragma once

#include "sample/Widgets.h"

namespace sample {

/// A drop-down whose rows are made by its IStyleGroupListControlData, with type-ahead.
inline constexpr ClassID kStyleListBoss = ClassID::Named("StyleListBoss");
/// The widget that a style drop-down tells what it shows.
inline constexpr WidgetID kStylePanelID = WidgetID::Named("StylePanel");

void DefineStyleDropDown();

/// Lists the table of that protocol, a flat one by name, and shows and applies the selection's style.
Widget StyleDropDown(WidgetID id, const LXRect& frame, LXIID table);

} // namespace sample
