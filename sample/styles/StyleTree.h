#pragma once

#include "platform/host/DataBase.h"
#include "sample/lists/Lists.h"

namespace sample {

/// A row of the tree, and the widgets inside it.
inline constexpr ClassID kStyleTreeRowBoss = ClassID::Named("StyleTreeRowBoss");
inline constexpr WidgetID kStyleIconID = WidgetID::Named("StyleIcon");
inline constexpr WidgetID kStyleNameID = WidgetID::Named("StyleName");
inline constexpr WidgetID kStyleShortcutID = WidgetID::Named("StyleShortcut");

void DefineStyleTree();

/// The first style table of the workspace as a tree with multiple selection.
Widget StyleTree(WidgetID id, const LXRect& frame, const UIDRef& workspace);

NodeID NodeOfStyle(UID styleOrGroup);

} // namespace sample
