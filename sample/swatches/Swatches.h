#pragma once

#include "sample/Widgets.h"

namespace sample {

/// A drop-down with ColorListControlData.
inline constexpr ClassID kColorDropDownBoss = ClassID::Named("ColorDropDownBoss");
inline constexpr WidgetID kSwatchListID{0x5701};

void DefineSwatches();

/// A list box of a document's swatches, in a panel that applies the chosen one.
Widget SwatchPanel(const LXRect& frame);
/// Gives the list of the SwatchPanel inside the widget a row for each swatch.
void ListSwatches(const IControlView* widget, IDataBase* dataBase);

} // namespace sample
