#pragma once

#include "platform/host/dialogs/Dialog.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/toolkit/Window.h"

namespace standin {

/// The host's half of a dialog's boss: the window, its node, the validation status and the preview support.
/// It lacks a view, panel data, a key-focus handler and the IDialog.
inline constexpr ClassID kDialogWindowBoss = ClassID::Named("DialogWindowBoss");

/// What stands behind the application's IDialogManager and its modal loops.
struct Dialogs : HostState {
    void Close() override;
    void CheckAtRest() override;

    /// Makes the dialogs that the manager is asked for.
    std::function<InterfacePtr<IDialog>(const RsrcSpec& panel, IDialog::DialogType type, bool resizable)>
        create;
    bool pressDefaultButtonAtOnce = false;

    /// The living dialog windows; of those that are open, the one that opened last comes last.
    std::vector<WeakPtr<IWindow>> windows;
    /// For each running modal loop, outermost first, whether it has been told to end.
    std::vector<bool> loopIsEnding;
    int32 modalDepth = 0;
    int32 systemDialogDepth = 0;
    bool isMessageBoxRunning = false;
};

/// A dialog's window, which opens again when it is shown. It keeps the host's reference to the open dialog.
class DialogWindow : public Window {
public:
    explicit DialogWindow(ILXUnknown* boss);

    void CloseWindow() override;
    void SetVisible(VisibleState state, bool16 bringToFront) override;

    void DialogOpened();
    void DialogClosed() { ++fReferencesToGiveUp; }
    /// The close command's part. The window stays when the dialog has opened again meanwhile.
    void FinishClosing(bool deleteDialog);

private:
    bool IsDialogOpen() const;

    int32 fReferencesToGiveUp = 0;
};

/// The open dialog that opened last, or null.
IDialog* FrontDialog();

void InstallDialogs();

} // namespace standin
