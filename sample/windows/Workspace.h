#pragma once

#include "platform/host/IDs.h"
#include "platform/host/Types.h"
#include "platform/palette/PaletteRef.h"

#include <string>

namespace sample {

/// A panel with a name, for a palette.
inline constexpr ClassID kPalettePanelBoss = ClassID::Named("PalettePanelBoss");
/// Such a panel whose children are its control sets.
inline constexpr ClassID kKitPanelBoss = ClassID::Named("KitPanelBoss");

/// Defines these bosses, and has the palette factory write tab groups.
void DefineWorkspace();

/// A workspace file of the tab groups in the tab pane.
std::string SaveWorkspace(const PaletteRef& tabPane);
/// Makes the file's tab groups in the tab pane, and moves their panels there.
ErrorCode RestoreWorkspace(std::string_view file, const PaletteRef& tabPane);

} // namespace sample
