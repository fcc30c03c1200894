#pragma once

#include "sample/Widgets.h"

namespace sample {

/// A drop-down list of strings, with type-ahead.
inline constexpr ClassID kDropDownBoss = ClassID::Named("DropDownBoss");
/// A drop-down list whose rows are its child widgets.
inline constexpr ClassID kWidgetDropDownBoss = ClassID::Named("WidgetDropDownBoss");
inline constexpr ClassID kComboBoxBoss = ClassID::Named("ComboBoxBoss");
/// A panel of kRadioButtonBoss widgets, which is one stop for Tab.
inline constexpr ClassID kClusterBoss = ClassID::Named("ClusterBoss");
inline constexpr ClassID kRadioButtonBoss = ClassID::Named("RadioButtonBoss");
inline constexpr ClassID kButtonPanelBoss = ClassID::Named("ButtonPanelBoss");
inline constexpr ClassID kShortcutBoxBoss = ClassID::Named("ShortcutBoxBoss");

/// Defines these bosses, and kProxyBoss.
void DefineControls();

Widget DropDown(WidgetID id, const LXRect& frame, const std::vector<LXString>& entries);
/// With type-ahead in its edit box.
Widget ComboBox(WidgetID id, const LXRect& frame, const std::vector<LXString>& entries);
/// A grid of buttons that stay on, filled row by row, that takes key focus as a whole.
Widget ButtonPanel(WidgetID id, const LXRect& frame, int32 columns, const std::vector<LXString>& titles);

} // namespace sample
