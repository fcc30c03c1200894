#pragma once

#include "platform/host/Window.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/TreeView.h"
#include "standin/toolkit/Widgets.h"

namespace sample {

using standin::Widget;

inline constexpr PluginID kSamplePlugIn = PluginID::Named("SamplePlugIn");

/// A window whose root panel moves key focus, of a class in which a click gives it to a list.
inline constexpr ClassID kWindowBoss = kClickToFocusWindowBosses[0];
inline constexpr ClassID kPanelBoss = ClassID::Named("PanelBoss");
/// A static text that stands for another widget.
inline constexpr ClassID kLabelBoss = ClassID::Named("LabelBoss");
inline constexpr ClassID kCheckBoxBoss = ClassID::Named("CheckBoxBoss");
inline constexpr ClassID kEditBoxBoss = ClassID::Named("EditBoxBoss");

/// Defines these bosses, kPushButtonBoss and kStaticTextBoss.
void DefineWidgets();

Widget Label(const LXRect& frame, const LXString& text, WidgetID standsFor, ActionID action = kInvalidActionID);

/// Shows a widget tree in a painted window that reaches as far as its frame, and answers the tree's root.
/// The window stays until the host stops.
IControlView* ShowInWindow(const Widget& tree, const LXString& title = kNullString,
                           POINT position = {100, 100});
IControlView* ShowInWindow(IControlView* root, const LXString& title = kNullString,
                           POINT position = {100, 100});

} // namespace sample
