#pragma once

#include "platform/host/dialogs/Dialog.h"
#include "sample/Widgets.h"

namespace sample {

/// A dialog's window, with CDialog. The dialog manager makes its dialogs of this class.
inline constexpr ClassID kDialogBoss = ClassID::Named("DialogBoss");
/// A dialog's panel with the base controller and observer; its text is the title. A dialog's own panel class
/// is like this one, with its own controller.
inline constexpr ClassID kDialogPanelBoss = ClassID::Named("DialogPanelBoss");
/// A push button that can be marked as the default, and whose integer value makes Cancel stand for Reset.
inline constexpr ClassID kDialogButtonBoss = ClassID::Named("DialogButtonBoss");

void DefineDialogs();

// The usual widgets of a dialog, each at its top-left corner.
Widget DialogButton(WidgetID id, const LXPoint& corner, const LXString& label);
Widget OKButton(const LXPoint& corner);
Widget CancelButton(const LXPoint& corner);
Widget PreviewCheckBox(const LXPoint& corner);

/// A closed dialog around the panel.
InterfacePtr<IDialog> NewDialog(const Widget& panel, IDialog::DialogType type = IDialog::kMovableModal,
                                ClassID dialogClass = kDialogBoss);

/// Opens the dialog and waits for it. Plan with User::Then what the user does meanwhile.
void RunDialog(IDialog* dialog);

/// A widget of the dialog in front; fails when there is none.
IControlView* InFrontDialog(WidgetID id);

} // namespace sample
