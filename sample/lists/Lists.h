#pragma once

#include "platform/toolkit/ListBox.h"
#include "sample/Widgets.h"

namespace sample {

/// A tree view without an adapter and a widget manager: a boss that is like it adds them.
inline constexpr ClassID kTreeViewBoss = ClassID::Named("TreeViewBoss");
/// A row of a tree, which selects when it is clicked.
inline constexpr ClassID kTreeRowBoss = ClassID::Named("TreeRowBoss");
inline constexpr ClassID kExpanderBoss = ClassID::Named("ExpanderBoss");

inline constexpr ClassID kStringListBoxBoss = ClassID::Named("StringListBoxBoss");
inline constexpr ClassID kViewListBoxBoss = ClassID::Named("ViewListBoxBoss");
inline constexpr ClassID kListRowBoss = ClassID::Named("ListRowBoss");

inline constexpr int16 kListCellHeight = 17;

/// Defines these bosses, and the row resources of list boxes.
void DefineLists();

/// The row resource of a string list box.
Widget StringRow(LXReal height, ClassID boss = kListRowBoss);

struct TreeOptions {
    bool multipleSelection = false;
    bool verticalScrollBar = true;
    bool horizontalScrollBar = false;
};

/// A tree view, or with a list box's boss a list box, with its node panel and scroll bars.
Widget Tree(ClassID boss, WidgetID id, const LXRect& frame, TreeOptions options = {});

/// A string list box, or a list box of that boss, 200 wide and 100 high, shown in a window.
IControlView* ShowList(TreeOptions options = {}, ClassID boss = kStringListBoxBoss);
/// "Item 0", "Item 1" and so on: the string of the item at that index of a list that AddNumberedItems fills.
LXString NumberedItem(int32 index);
/// Appends that many numbered items to the list.
void AddNumberedItems(IStringListBoxControlData* list, int32 count);

} // namespace sample
