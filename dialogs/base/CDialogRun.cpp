// One run of a dialog: opening, waiting and closing.

#include "dialogs/base/CDialog.h"

#include "platform/host/Commands.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/Subject.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Alerts.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/host/dialogs/DialogServices.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/IControlView.h"
#include "platform/win32/ThreadMessages.h"

namespace {

/// The class of panel whose dialog is never answered in the user's place.
constexpr ClassID kAlwaysShownPanelBoss{0x13D};

/// Counts one running wait, however it ends.
class CountedWait {
public:
    explicit CountedWait(int16& level) : fLevel(level) { ++fLevel; }
    // A copy would count down a second time for a single count up.
    CountedWait(const CountedWait&) = delete;
    CountedWait& operator=(const CountedWait&) = delete;
    ~CountedWait() { --fLevel; }

private:
    int16& fLevel;
};

ILXUnknown* GetSuppressedUIHandler()
{
    const auto suppressedUI = QuerySessionService<ISuppressedUI>();
    return suppressedUI ? suppressedUI->GetActiveHandler() : nullptr;
}

// Leaves the suppressing handler above the new filter: it is popped, the filter is pushed, and it
// is pushed again. If Pop did not find it, it was not in the stack and is not added.
void PushBelowSuppressedUI(IEventHandler* filter)
{
    const auto dispatcher = QueryApplicationService<IEventDispatcher>();
    if (!dispatcher)
        return;

    const InterfacePtr<IEventHandler> suppressor{GetSuppressedUIHandler()};
    const bool wasPushed = suppressor && dispatcher->Pop(suppressor);
    dispatcher->Push(filter);
    if (wasPushed)
        dispatcher->Push(suppressor);
}

void UpdatePanelIfAskedFor(const IPanelUpdateFlag* request, IControlView* panel)
{
    if (!request || !request->Get())
        return;

    const auto utils = UtilsBoss::QueryUtils<IPanelUpdateUtils>();
    if (utils && utils->AcceptsPanel(panel))
        utils->UpdatePanel(panel);
}

bool IsAnsweredAtOnce(const IDialogController* controller)
{
    const auto manager = QueryApplicationService<IDialogManager>();
    // The controller was queried from the panel, so its class is that of the panel's boss.
    return GetClass(controller) != kAlwaysShownPanelBoss && manager && manager->PressesDefaultButtonAtOnce();
}

/// Answers whether there was a widget to take key focus.
bool FocusFirstWidget(const IEventHandler* filter)
{
    const InterfacePtr<IDialogFilterData> data{filter};
    const InterfacePtr<IKeyFocusHandler> focus{data ? data->GetWindow() : nullptr};
    if (!focus)
        return false;

    // With no first widget, the current target is set to null and the answer is false, which sends
    // TakeKeyFocus on to the selection list.
    IEventHandler* first = focus->GetFirstTargetEventHandler();
    focus->SetCurrentTargetEventHandler(first, /*askHolder=*/true);
    return first != nullptr;
}

} // namespace

void CDialog::Open(IControlView* owner, bool16 /*unused*/)
{
    OpenWithModalCursorType(kDialogModalCursor, owner);
}

void CDialog::OpenWithModalCursorType(int16 cursorKind, IControlView* owner)
{
    // Hooks and observers may close the dialog while it opens. On a dialog that is already open,
    // the cursor kind and the owner are ignored.
    const auto self = Hold(this);
    if (!fIsOpen) {
        if (!OpenAnew(cursorKind, owner))
            return;
    } else if (InterfacePtr<IWindow> window{this}) {
        window->BringToFront();
    }
    TakeKeyFocus();
}

/// Answers whether the dialog came to show.
bool CDialog::OpenAnew(int16 cursorKind, IControlView* owner)
{
    ForgetErrorOfLastRun();
    const auto panel = Hold(GetDialogPanel());
    if (!panel)
        return false;

    // fIsOpen is persistent, so PreDirty has to come before it changes.
    PreDirty();
    const InterfacePtr<IDialogController> controller{panel};
    if (controller)
        controller->SetOwner(owner);
    // Set before the preview begins and the controller fills the fields, so that a hook which
    // closes the dialog finds it open and the checks below notice the change. The owner is already
    // in place for the hooks as well.
    fIsOpen = true;
    BeginPreview();
    if (const auto monitor = QuerySessionService<IDialogMonitor>(); monitor && IsModal())
        monitor->DialogOpened(DialogNameOf(controller));
    if (controller)
        controller->InitializeDialog(GetExecutionContextSession()->GetActiveContext());

    // The controller, and the observers as they attach, may close the dialog: nothing would end it after that.
    if (fIsOpen)
        Appear(panel);
    if (!fIsOpen)
        return false;

    if (IsModal())
        TakeModalState(cursorKind);
    SetupEventFiltering();
    // Pressing the button may run the whole OK path, so the dialog can be closed again although
    // the answer is true.
    if (IsAnsweredAtOnce(controller))
        PressDefaultButton();
    return true;
}

/// The error that a cancel set aside, and that no wait has brought back, is over with.
void CDialog::ForgetErrorOfLastRun()
{
    if (!fSavedErrorState)
        return;

    // Restoring brings the old error back, and the next line clears it. In the other order the old
    // error would stay pending.
    RestoreSavedError();
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
}

void CDialog::TakeModalState(int16 cursorKind)
{
    fModalDialogState = std::make_unique<AcquireModalDialogState2>();
    fModalDialogState->AcquireModalDialogCursor(cursorKind);
}

void CDialog::BeginPreview()
{
    if (!KeepsCommands())
        return;

    // A dialog that is not modal still opens after the alert, but without a preview.
    // CleanUpAfterClose tests the same conditions before it calls EndPreview.
    if (!IsModal())
        CAlert::ErrorAlert("Dialogs with a preview button or buffered commands must be modal! "
                           "Preview functionality is not enabled.");
    else if (InterfacePtr<IDialogPreviewSupport> preview{this})
        preview->BeginPreview();
}

// Updates and places the panel before the window is shown, so that the user does not see it move.
// The update request is cleared at the end and serves one opening.
void CDialog::Appear(IControlView* panel)
{
    const InterfacePtr<IPanelUpdateFlag> updateRequest{this};
    UpdatePanelIfAskedFor(updateRequest, panel);
    HandleDialogPositioningOnOpen();
    ForceApplicationStateOn();

    if (InterfacePtr<IWindow> window{this}; window && !window->IsVisible()) {
        panel->Show();
        window->SetVisible(IWindow::kShown, /*bringToFront=*/true);
    }
    if (updateRequest)
        updateRequest->Set(false);
}

void CDialog::TakeKeyFocus()
{
    if (fEventFilter && GetDialogFocusAlgorithm() == kFocusFirstWidget && FocusFirstWidget(fEventFilter))
        return;
    if (InterfacePtr<ISelectableDialogSwitcher> switcher{GetDialogPanel()})
        switcher->SetKeyFocusToSelectionList();
}

// Blocks until the dialog closes, or returns at once if it is not open. The caller's
// allowUserInput counts when CallerDecides says so; otherwise input is allowed.
void CDialog::WaitForDialog(bool16 allowUserInput)
{
    if (!fIsOpen)
        return;

    // The close command, which runs inside the loop, may give up the last other reference.
    const auto self = Hold(this);
    {
        const CountedWait wait{fModalLevel};
        const auto utils = UtilsBoss::QueryUtils<IModalLoopArgumentUtils>();
        DoDialogModalEventLoop(utils && utils->CallerDecides() ? allowUserInput : true);
    }
    // An error that DialogCancelled set aside comes back here, after the loop, for the caller to
    // see.
    RestoreSavedError();
}

void CDialog::PostDelayedWaitForDialog() const
{
    // With a null window the message goes to the calling thread's own queue. It carries a bare
    // IDialog pointer and no reference, so the dialog must outlive it, and the receiver must cast
    // back to IDialog, not to CDialog.
    PostMessageW(/*window=*/nullptr, kWaitForDialogMessage, /*wParam=*/0,
                 reinterpret_cast<LPARAM>(static_cast<const IDialog*>(this)));
}

void CDialog::DoDialogModalEventLoop(bool16 allowUserInput)
{
    if (const auto application = QueryApplicationService<IApplicationModality>())
        application->RunModalLoop(allowUserInput);
}

void CDialog::ExitDialogModalEventLoop()
{
    if (const auto application = QueryApplicationService<IApplicationModality>())
        application->EndModalLoop();
}

void CDialog::DialogCancelled()
{
    if (const auto monitor = QuerySessionService<IDialogMonitor>(); monitor && IsModal())
        monitor->DialogCancelled();

    // Matters when cancel comes twice. The first call saves error E and leaves kSuccess; the
    // second brings E back and saves it again. Otherwise it would save kSuccess, and E would be
    // lost.
    RestoreSavedError();
    fSavedErrorState = std::make_unique<GlobalErrorStatePreserver>();
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
}

void CDialog::Close()
{
    const auto self = Hold(this);
    fModalDialogState.reset();
    // Tells CleanUpAfterClose to leave the application state and the wait to this method. The
    // former value is put back in case one Close runs inside another.
    const bool wasInsideClose = std::exchange(fIsInsideClose, true);
    CleanUpAfterClose();
    fIsInsideClose = wasInsideClose;
    RestoreApplicationState();

    const auto controller = QueryController();
    if (controller)
        controller->DialogClosing();
    if (const auto monitor = QuerySessionService<IDialogMonitor>(); monitor && IsModal())
        monitor->DialogClosed(DialogNameOf(controller));

    // Scheduled before the wait ends, so that the modal loop can still run the command. Nothing is
    // deleted while this method is working.
    ScheduleCloseCommand();
    EndOneWait();
}

void CDialog::CleanUpBeforeClose()
{
    if (fIsOpen)
        TeardownEventFiltering();
}

void CDialog::CleanUpAfterClose()
{
    const auto self = Hold(this);
    // Must be read before fIsOpen is cleared. It is true when the window closes by other means, so
    // that the steps Close would have taken are taken here; on a dialog already closed it is
    // false.
    const bool standsInForClose = fIsOpen && !fIsInsideClose;
    if (fIsOpen) {
        fModalDialogState.reset();
        HandleDialogPositioningOnClose();
        TeardownEventFiltering();
        // TeardownEventFiltering does nothing without a filter, and a dialog closed during
        // InitializeDialog has none yet. Its flag is cleared here.
        SetPersistent<bool16>(fIsOpen, false);
    }
    if (InterfacePtr<IDialogPreviewSupport> preview{this}; KeepsCommands() && IsModal() && preview)
        preview->EndPreview();

    if (standsInForClose) {
        RestoreApplicationState();
        EndOneWait();
    }
}

void CDialog::ScheduleCloseCommand()
{
    const auto command = CmdUtils::CreateCommand(kCloseDialogCmdBoss);
    if (!command)
        return;

    // The command's boolean tells it whether to delete the dialog, as fDeleteOnClose says.
    if (InterfacePtr<IBooleanControlData> deletes{command}; deletes && fDeleteOnClose)
        deletes->Select(/*invalidate=*/false, /*notify=*/false);
    else if (deletes)
        deletes->Deselect(/*invalidate=*/false, /*notify=*/false);
    if (InterfacePtr<ICommandWindowData> target{command})
        target->Set(InterfacePtr<IWindow>{this});
    CmdUtils::ScheduleCommand(command, CmdUtils::kNormalPriority);
}

void CDialog::EndOneWait()
{
    // At 0 this dialog runs no loop, and ending one would hit somebody else's. With two nested
    // waits, one call ends one loop and the count goes from 2 to 1.
    if (fModalLevel != 0)
        ExitDialogModalEventLoop();
}

bool16 CDialog::IsSuppressedUIEventHandlerActive()
{
    return GetSuppressedUIHandler() != nullptr;
}

void CDialog::SetupEventFiltering()
{
    if (!fEventFilter) {
        fEventFilter = CreateObject<IEventHandler>(kDialogEventFilterBoss);
        if (InterfacePtr<IDialogFilterData> data{fEventFilter.Get()})
            data->Set(Peek<IWindow>(this), IsModal());
    }
    if (InterfacePtr<IObserver> observer{fEventFilter.Get()})
        observer->AutoAttach();
    if (fEventFilter)
        PushBelowSuppressedUI(fEventFilter);
    // Sent last, when the filter is in place and the dialog ready for events.
    Broadcast(this, kDialogOpenedMsg, IWindow::kIID, static_cast<IDialog*>(this));
}

void CDialog::TeardownEventFiltering()
{
    if (!fEventFilter)
        return;

    PreDirty();
    const InterfacePtr<IWindow> window{this};
    if (IControlView* panel = GetDialogPanel(); panel && window && window->IsVisible())
        panel->Hide();
    // Cleared before RemoveEventFilter announces the closing, so that whoever hears of it finds
    // the dialog closed and does not close it again.
    fIsOpen = false;
    RemoveEventFilter();
}

void CDialog::RemoveEventFilter()
{
    if (InterfacePtr<IObserver> observer{fEventFilter.Get()})
        observer->AutoDetach();

    const InterfacePtr<IWindow> window{this};
    if (const auto utils = UtilsBoss::QueryUtils<IDialogWindowClosingUtils>(); utils && window)
        utils->DialogWindowClosing(window);
    if (const auto dispatcher = QueryApplicationService<IEventDispatcher>())
        dispatcher->Pop(fEventFilter);
    // Given up after the Pop, so that the dispatcher is not left with a handler that may be gone.
    fEventFilter = InterfacePtr<IEventHandler>{};
}

void CDialog::ForceApplicationStateOn()
{
    const auto state = QueryApplicationService<IApplicationCountedState>();
    if (!state || state->GetCount() <= 0)
        return;

    // If the state was off, kStateWasOff is noted and the state goes on; RestoreApplicationState
    // later turns it off. With a count of 0 or less nothing is forced or noted.
    fApplicationStateMemo = state->IsOn() ? kStateWasOn : kStateWasOff;
    state->SetOn(true);
}

void CDialog::RestoreApplicationState()
{
    // Emptying the memo as it is read makes a second restore do nothing.
    const ApplicationStateMemo memo = std::exchange(fApplicationStateMemo, kNothingToRestore);
    if (memo == kNothingToRestore)
        return;

    if (const auto state = QueryApplicationService<IApplicationCountedState>())
        state->SetOn(memo == kStateWasOn);
}
