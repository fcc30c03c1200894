#pragma once

#include "dialogs/base/ModalDialogState.h"
#include "platform/host/Errors.h"
#include "platform/host/Events.h"
#include "platform/host/dialogs/Dialog.h"

class IDialogController;
class IWindow;

/// The life of a dialog window: it opens, places, waits for and closes it, and remembers where it was.
///
/// Put it on a window's boss. The dialog's panel, a child of that window, carries the controller
/// (CDialogController) and the observer (CDialogObserver). A caller opens the dialog and, to go on only when
/// it has closed, waits for it:
///
///     dialog->Open();
///     dialog->WaitForDialog();
///
/// A copy has the same settings, but neither the event filter, the modal state nor the saved error.
class GIZMOTRAY_EXPORT CDialog : public CLXUnknown<IDialog> {
public:
    /// A closed dialog of the class around the panel of a view resource, as large as the panel and titled by
    /// its text. Null when either cannot be made. The database may be null.
    static InterfacePtr<IDialog> CreateNewDialog(ClassID dialogClass, IDataBase* dataBase,
                                                 const RsrcSpec& resource, DialogType type,
                                                 bool16 resizable = false);

    explicit CDialog(ILXUnknown* boss);
    CDialog(const CDialog&) = default;
    CDialog& operator=(const CDialog&) = default;

    void SetDialogType(DialogType type) override { SetPersistent(fDialogType, type); }
    DialogType GetDialogType() const override { return fDialogType; }
    void Open(IControlView* owner = nullptr, bool16 unused = true) override;
    /// The kind is a ModalCursorKind. A dialog that is open only comes to the front; one without a panel
    /// stays closed.
    void OpenWithModalCursorType(int16 cursorKind, IControlView* owner) override;
    /// Ends one running wait, and leaves the window to a command that it schedules.
    void Close() override;
    /// Brings back, when it returns, the error that was pending when the user cancelled.
    void WaitForDialog(bool16 allowUserInput = true) override;
    bool16 GetBufferCommands() const override { return fBufferCommands; }
    /// Ignored while the dialog is open.
    void SetBufferCommands(bool16 buffer) override;
    void SetDialogPositioningAlgorithm(DialogPosition positioning) override;
    DialogPosition GetDialogPositioningAlgorithm() const override { return fPositioningAlgorithm; }
    void SetDialogFocusingAlgorithm(DialogFocus focusing) override
    {
        SetPersistent(fFocusingAlgorithm, focusing);
    }
    DialogFocus GetDialogFocusAlgorithm() const override { return fFocusingAlgorithm; }
    bool16 IsOpen() const override { return fIsOpen; }
    /// Decided once, at the first call.
    bool16 HasPreviewButton() override;
    IControlView* GetDialogPanel() const override;
    /// Answers kInvalidWidgetID when the button before is no longer there.
    WidgetID SetDefaultButton(const WidgetID& button) override;
    WidgetID GetDefaultButton() const override { return fDefaultButton; }
    /// Cancels the dialog when that button is missing or disabled.
    void PressDefaultButton() override;
    void CleanUpBeforeClose() override;
    /// A step of Close. For a window that is already closing, call it in place of Close: it then also gives
    /// back the modal state and ends the wait.
    void CleanUpAfterClose() override;
    void SetDialogPanelID(const WidgetID& panel) override { SetPersistent(fDialogPanelID, panel); }
    /// Sets the global error aside until the wait ends.
    void DialogCancelled() override;
    void SetDeleteOnClose(bool16 deleteOnClose) override { fDeleteOnClose = deleteOnClose; }
    bool16 GetDeleteOnClose() const override { return fDeleteOnClose; }
    void PostDelayedWaitForDialog() const override;

    /// Clears the global error code.
    virtual ~CDialog();
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// Called last in opening: puts the dialog's event filter on the dispatcher.
    virtual void SetupEventFiltering();
    /// Called in closing: hides the panel and takes the filter off. From here on the dialog is closed.
    virtual void TeardownEventFiltering();
    virtual bool16 IsModal() const { return IsModalType(GetDialogType()); }
    /// For subclasses; the dialog itself never calls it.
    virtual void RelinquishPaletteKeyboardFocus() const;
    /// Called when the fields have been filled and before the window shows.
    virtual void HandleDialogPositioningOnOpen();
    virtual void HandleDialogPositioningOnClose();
    virtual void DoDialogModalEventLoop(bool16 allowUserInput);
    virtual void ExitDialogModalEventLoop();

    /// How many waits for this dialog are running.
    int16 GetModalLevel() const { return fModalLevel; }
    static bool16 IsSuppressedUIEventHandlerActive();
    /// Brings back the error that DialogCancelled set aside, if any.
    void RestoreSavedError() { fSavedErrorState.reset(); }

private:
    enum ApplicationStateMemo : int32 { kNothingToRestore = 0, kStateWasOn = 1, kStateWasOff = 2 };
    enum PreviewButtonState : int32 { kPreviewUnknown = 0, kHasPreview = 1, kHasNoPreview = 2 };

    static void SetTitle(IWindow* window, const IControlView* panel);

    bool OpenAnew(int16 cursorKind, IControlView* owner);
    void ForgetErrorOfLastRun();
    void TakeModalState(int16 cursorKind);
    void BeginPreview();
    void Appear(IControlView* panel);
    void TakeKeyFocus();
    void ForceApplicationStateOn();
    void RestoreApplicationState();
    void RemoveEventFilter();
    void ScheduleCloseCommand();
    void EndOneWait();
    bool KeepsCommands() { return HasPreviewButton() || fBufferCommands; }
    InterfacePtr<IDialogController> QueryController() const;

    Uncopied<InterfacePtr<IEventHandler>> fEventFilter;
    DialogType fDialogType = kModeless;
    bool16 fIsOpen = false;
    bool16 fBufferCommands = false;
    WidgetID fDialogPanelID = kUnnamedWidgetID;
    DialogPosition fPositioningAlgorithm = kRemembered;
    DialogFocus fFocusingAlgorithm = kFocusFirstWidget;
    int16 fModalLevel = 0;
    Uncopied<std::unique_ptr<GlobalErrorStatePreserver>> fSavedErrorState;
    bool16 fDeleteOnClose = false;
    Uncopied<std::unique_ptr<AcquireModalDialogState2>> fModalDialogState;
    WidgetID fDefaultButton = kOKButtonWidgetID;
    WidgetID fCancelButton;
    ApplicationStateMemo fApplicationStateMemo = kNothingToRestore;
    LXPoint fSavedPosition = kInvalidPoint;
    /// Where centring put a dialog that had no saved position.
    LXPoint fAutoPosition = kInvalidPoint;
    PreviewButtonState fPreviewButtonState = kPreviewUnknown;
    bool fIsInsideClose = false;
};
