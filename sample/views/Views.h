#pragma once

#include "sample/Widgets.h"

namespace sample {

inline constexpr ClassID kLinkBoss = ClassID::Named("LinkBoss");
inline constexpr ClassID kMultiLineTextBoss = ClassID::Named("MultiLineTextBoss");
inline constexpr ClassID kPaletteRootBoss = ClassID::Named("PaletteRootBoss");
inline constexpr ClassID kBorderPanelBoss = ClassID::Named("BorderPanelBoss");
/// Its cells are 20 by 10, and 2 apart.
inline constexpr ClassID kGridPanelBoss = ClassID::Named("GridPanelBoss");
inline constexpr ClassID kToolButtonBoss = ClassID::Named("ToolButtonBoss");

/// The plug-in's pictures: 16 by 16, black on nothing.
enum Icon : RsrcID { kArrowIcon = 9100, kFrameIcon, kLineIcon, kDiamondIcon };

/// Defines these bosses.
void DefineViews();
/// Adds the pictures to the plug-in's resources, at scales 1 and 2.
void AddIcons();

/// A place in the toolbox, 28 by 28, with its one button.
Widget ToolButton(const LXPoint& corner, Icon icon, bool hidesMoreTools);

} // namespace sample
