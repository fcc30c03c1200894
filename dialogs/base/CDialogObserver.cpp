/*
 * Turns the messages of a dialog's buttons and window into calls on the controller beside it and
 * on the enclosing IDialog. AutoAttach subscribes to them, and Update sorts what comes in by
 * change, widget ID and protocol. OK runs from HandleOK through ApplyAndKeep to CloseDialog;
 * Cancel ends in CloseDialog too, unless it is handed outward or stands for Reset. The controller
 * holds the preview mode, which must be set before RunPreviewCommand passes it on.
 */
#include "dialogs/base/CDialogObserver.h"

#include "platform/host/Commands.h"
#include "platform/host/ControlData.h"
#include "platform/host/Errors.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

// AutoAttach and AutoDetach both walk this table, so a button added here is attached and detached
// under the same protocol.
constexpr KeyValuePair<WidgetID, LXIID> kButtonProtocols[] = {
    {kOKButtonWidgetID, IBooleanControlData::kIID},
    {kCancelButtonWidgetID, IBooleanControlData::kIID},
    {kPreviewButtonWidgetID, ITriStateControlData::kIID},
};

/// From this integer value on, a Cancel button stands for Reset.
constexpr int32 kFirstResetMode = 2;

// A command that lacks IBoolData is dropped unprocessed, since it could not be told the flag.
void ProcessWithFlag(ClassID commandClass, bool16 flag)
{
    const auto command = CmdUtils::CreateCommand(commandClass);
    if (InterfacePtr<IBoolData> data{command}) {
        data->Set(flag);
        CmdUtils::ProcessCommand(command);
    }
}

void RunPreviewCommand(IDialogController* controller)
{
    ProcessWithFlag(kPreviewDialogCmdBoss, controller->GetPreviewModeOn());
}

} // namespace

// May run several times in one opening. The window and the first preview state are dealt with
// once, until CloseDialog clears fDialogAttached.
void CDialogObserver::AutoAttach()
{
    if (!fDialogAttached) {
        StartInPreviewSwitchState();
        AttachOnce(QueryEnclosing<IDialog>(this), IWindow::kIID);
        fDialogAttached = true;
    }
    if (HasInterface(this, IPanelPreviewState::kIID))
        AttachOnce(this, IPanelPreviewState::kIID);

    const InterfacePtr<IPanelControlData> panel{this};
    for (const auto& [button, protocol] : kButtonProtocols)
        AttachToWidget(button, protocol, panel);
}

// Leaves the window attached and fDialogAttached set, as the closing message is still needed;
// CloseDialog undoes both.
void CDialogObserver::AutoDetach()
{
    if (HasInterface(this, IPanelPreviewState::kIID))
        DetachIfAttached(this, IPanelPreviewState::kIID);

    const InterfacePtr<IPanelControlData> panel{this};
    for (const auto& [button, protocol] : kButtonProtocols)
        DetachFromWidget(button, protocol, panel);
}

void CDialogObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void*)
{
    const InterfacePtr<IControlView> widget{subject};
    if (!widget)
        return;

    // Closing may give up the last other reference to the dialog, and so to its panel.
    const auto self = Hold(this);
    const auto dialog = QueryEnclosing<IDialog>(this);
    const WidgetID id = widget->GetWidgetID();

    if (change == kSelectedMsg && id == kOKButtonWidgetID)
        HandleOK(dialog);
    if (change == kSelectedMsg && id == kCancelButtonWidgetID) {
        if (HandCancelOutward())
            return;
        HandleCancel(dialog, widget);
    }
    // A dialog that is no longer open has had its clean-up, so a late closing message is passed
    // over.
    if (change == kWindowClosingMsg && dialog && dialog->IsOpen())
        CloseDialog(/*cleanUpOnly=*/true);
    if (id == kPreviewButtonWidgetID)
        HandlePreviewSwitch<ITriStateControlData>(change, widget);
    // The panel's own preview state is told by protocol, because the panel has no fixed widget ID
    // to compare.
    if (protocol == IPanelPreviewState::kIID)
        HandlePreviewSwitch<IPanelPreviewState>(change, this);
}

void CDialogObserver::CloseDialog(bool16 cleanUpOnly)
{
    const auto self = Hold(this);
    const auto dialog = QueryEnclosing<IDialog>(this);
    // Comes before the closing, so that the window's closing message does not lead back here
    // through Update.
    DetachIfAttached(dialog, IWindow::kIID);

    if (dialog && !cleanUpOnly) {
        dialog->Close();
    } else if (dialog) {
        // Read before CleanUpAfterClose, which clears the open state. DialogClosing is called here
        // because the clean-up does not call it, whereas Close does.
        const bool wasOpen = dialog->IsOpen();
        dialog->CleanUpAfterClose();
        if (InterfacePtr<IDialogController> controller{this})
            controller->DialogClosing();
        // The host's reference, which the close command would have given up.
        if (wasOpen)
            dialog->Release();
    }
    fDialogAttached = false;
}

void CDialogObserver::FireOffEndDialogCmd(bool16 keepChanges)
{
    const GlobalErrorStatePreserver preserver;
    // Lets the end command start without a pending error, even when the preview or the apply has
    // failed. The preserver puts the old code back on return.
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
    ProcessWithFlag(kEndDialogCmdBoss, keepChanges);
}

void CDialogObserver::SetDialogValidationStatusFailed(bool16 failed)
{
    if (const auto status = QueryEnclosing<IDialogValidationStatus>(this))
        status->Set(failed);
}

void CDialogObserver::StartInPreviewSwitchState()
{
    const InterfacePtr<IDialogController> controller{this};
    if (!controller)
        return;

    // A Preview button takes precedence over the panel's preview state; with neither, no command
    // runs. A mixed state counts as off.
    ITriStateControlData::TriState state;
    if (FindDescendant(this, kPreviewButtonWidgetID))
        state = controller->GetTriStateControlData(kPreviewButtonWidgetID);
    else if (InterfacePtr<IPanelPreviewState> panelState{this})
        state = panelState->GetState();
    else
        return;

    controller->SetPreviewModeOn(state == ITriStateControlData::kSelected);
    RunPreviewCommand(controller);
}

void CDialogObserver::HandleOK(IDialog* dialog)
{
    const InterfacePtr<IDialogController> controller{this};
    const auto failed = QueryEnclosing<IDialogValidationStatus>(this);
    // Cleared before validation, so that a failure left from an earlier OK does not count while
    // one raised during ValidateDialog does. Either that status or a rejected widget keeps the
    // dialog open.
    SetDialogValidationStatusFailed(false);

    const WidgetID rejected = controller ? controller->ValidateDialog() : kAllFieldsValid;
    if (rejected != kAllFieldsValid || (failed && failed->Get())) {
        SetDialogValidationStatusFailed(true);
        if (controller)
            controller->SelectDialogWidget(rejected);
        return;
    }

    ApplyAndKeep(dialog);
    // ApplyDialog may itself have closed the dialog; a second Close would schedule a second close
    // command.
    CloseDialog(/*cleanUpOnly=*/dialog && !dialog->IsOpen());
}

void CDialogObserver::ApplyAndKeep(IDialog* dialog)
{
    const InterfacePtr<IDialogController> controller{this};
    const bool previews = dialog && dialog->HasPreviewButton();

    // A preview has its own sequence, open since the dialog opened.
    std::optional<CmdUtils::SequenceContext> undoStep;
    // The sequence ends when this method returns, so it takes in the end command of a dialog that
    // buffers, and is over before CloseDialog runs.
    if (!previews)
        undoStep.emplace(DialogNameOf(controller));

    if (controller)
        controller->ApplyDialog(kOKButtonWidgetID);
    if (previews || (dialog && dialog->GetBufferCommands()))
        FireOffEndDialogCmd(/*keepChanges=*/true);
}

/// Answers whether something around the panel took the cancel.
bool CDialogObserver::HandCancelOutward()
{
    const auto flag = fCloseOnCancel ? nullptr : QueryEnclosing<ICancelWithoutCloseFlag>(this);
    if (flag)
        flag->Set(false);
    return flag != nullptr;
}

void CDialogObserver::HandleCancel(IDialog* dialog, const IControlView* button)
{
    const InterfacePtr<IDialogController> controller{this};
    // A value of 1, or a button without integer data, cancels; a value of 2 resets and returns
    // with the dialog still open.
    if (InterfacePtr<IIntegerControlData> mode{button}; mode && mode->GetValue() >= kFirstResetMode) {
        if (controller)
            controller->ResetDialog();
        return;
    }

    // The commands are taken back before UserCancelled, so the hook sees the document without
    // them. DialogCancelled then sets a pending error aside before the close command is scheduled.
    if (dialog && (dialog->HasPreviewButton() || dialog->GetBufferCommands()))
        FireOffEndDialogCmd(/*keepChanges=*/false);
    if (controller)
        controller->UserCancelled();
    if (dialog)
        dialog->DialogCancelled();
    CloseDialog(/*cleanUpOnly=*/false);
}

template <class Switch>
void CDialogObserver::HandlePreviewSwitch(const ClassID& change, const ILXUnknown* owner)
{
    const InterfacePtr<IDialogController> controller{this};
    if (!controller)
        return;

    if (change == kUnselectedMsg) {
        controller->SetPreviewModeOn(false);
    } else if (change == kSelectedMsg) {
        if (const WidgetID rejected = controller->ValidateDialog(); rejected == kAllFieldsValid) {
            controller->SetPreviewModeOn(true);
        } else {
            // Without notification, or the deselection would come back as kUnselectedMsg. The mode
            // keeps its former value, which the command below then passes on.
            if (InterfacePtr<Switch> previewSwitch{owner})
                previewSwitch->Deselect(/*invalidate=*/true, /*notify=*/false);
            controller->SelectDialogWidget(rejected);
        }
    }
    RunPreviewCommand(controller);
}
