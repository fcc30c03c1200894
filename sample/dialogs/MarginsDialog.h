#pragma once

#include "sample/dialogs/Dialogs.h"
#include "standin/host/Host.h"

namespace sample {

inline constexpr WidgetID kTopMarginID{6};
inline constexpr WidgetID kBottomMarginID{7};

/// What the dialog edits, in points.
struct PageMargins : standin::HostState {
    LXReal top = 36;
    LXReal bottom = 36;
};

void DefineMarginsDialog();

/// The panel of the dialog "Margins". It rejects what is no number or is negative, warns of a margin too
/// narrow to print, and sets each margin by a command of its own.
Widget MarginsPanel(bool withPreview = false);
/// The same fields without the buttons, for a selectable dialog.
Widget MarginsPage(WidgetID id);

} // namespace sample
