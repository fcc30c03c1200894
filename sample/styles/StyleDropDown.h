#pragma once

#include "platform/host/Document.h"
#include "sample/Widgets.h"

namespace standin {
class StyleSuite;
class StyleTable;
} // namespace standin

namespace sample {

/// A drop-down whose rows are made by its IStyleGroupListControlData, with type-ahead.
inline constexpr ClassID kStyleListBoss = ClassID::Named("StyleListBoss");
/// The widget that a style drop-down tells what it shows.
inline constexpr WidgetID kStylePanelID = WidgetID::Named("StylePanel");

void DefineStyleDropDown();

/// Lists the table of that protocol, a flat one by name, and shows and applies the selection's style.
Widget StyleDropDown(WidgetID id, const LXRect& frame, LXIID table);

/// A new document, the active one, whose text is selected: what a style drop-down shows and applies styles to.
/// Its first table, of kFirstStyleTableIID, is grouped and empty. The selection stays until the host stops.
struct StyledDocument {
    StyledDocument();

    IDocument* document;
    standin::StyleTable* table;
    /// Applies styles to the selected text.
    standin::StyleSuite* text;
};

} // namespace sample
