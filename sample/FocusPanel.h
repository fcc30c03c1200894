#pragma once

#include "sample/Widgets.h"

namespace sample {

inline constexpr WidgetID kBrowseButtonID{101};
inline constexpr WidgetID kHiddenButtonID{102};
inline constexpr WidgetID kOptionsPanelID{103};
inline constexpr WidgetID kEmbedCheckBoxID{104};
inline constexpr WidgetID kNameFieldID{105};

/// In tab order: a label for the name field, a button, a hidden button, a panel with a check box, the field.
Widget FocusPanel();

} // namespace sample
