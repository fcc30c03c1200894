/*
 * Decides for three kinds of alert whether the user gets to see them, and finds an answer when
 * not. Each entry point looks at the thread, at whether alerts are on and at whether a modal alert
 * is already up, but in its own order, which decides who answers. A plain alert that passes goes
 * to the subclass's PlatformModalAlert. The other two fill an AlertDialog, run it and turn the
 * panel's number into their answer. They share a thread-local flag, which ModalAlertImplementation
 * sets and all three read.
 */
#include "dialogs/alerts/CClientAlertImpl.h"

#include "dialogs/alerts/AlertViews.h"
#include "platform/host/DataHolders.h"
#include "platform/host/Session.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"

namespace {

bool IsAlertShownOnThisThread()
{
    return VDThreading::PublicThreadLocalStorageGet(CAlert::tl_AlertShown) == true;
}

// Holds the thread's flag for one scope, so every way out of it clears the flag. The destructor
// writes false, not the earlier value, so two of these must not be nested on a thread. A copy
// would clear the flag too early, hence the deleted copying.
class AlertShownOnThisThread {
public:
    AlertShownOnThisThread() { VDThreading::PublicThreadLocalStorageSet(CAlert::tl_AlertShown, true); }
    AlertShownOnThisThread(const AlertShownOnThisThread&) = delete;
    AlertShownOnThisThread& operator=(const AlertShownOnThisThread&) = delete;
    ~AlertShownOnThisThread() { VDThreading::PublicThreadLocalStorageSet(CAlert::tl_AlertShown, false); }
};

// The usual key is translated at once; a label from the caller is passed on as it came.
LXString TextOr(const LXString& text, const char* usualKey)
{
    return text.IsEmpty() ? LXString{usualKey, LXString::kTranslateNow} : text;
}

// A number that is none of the known icons is taken as the resource ID of a picture, so callers
// can supply their own.
RsrcID PictureOf(int32 icon)
{
    switch (icon) {
    case CAlert::kInformationIcon: return kInformationPictureID;
    case CAlert::kWarningIcon:
    case CAlert::kQuestionIcon: return kWarningPictureID;
    case CAlert::kErrorIcon: return kErrorPictureID;
    default: return static_cast<RsrcID>(icon);
    }
}

/// An alert that is a dialog. It holds the dialog until its answer has been read.
class AlertDialog {
public:
    // Without a dialog manager or the view, both pointers stay null. Callers must ask Exists()
    // before anything else, because LeaveUnfocused and Run use the dialog unchecked.
    explicit AlertDialog(RsrcID view)
    {
        if (const auto manager = QueryApplicationService<IDialogManager>())
            fDialog = manager->CreateNewDialog(
                {WLocaleSetting::GetLocale(), kHostUIPlugIn, kViewRsrcType, view}, IDialog::kMovableModal);
        if (!fDialog)
            return;

        fDialog->SetDeleteOnClose(true);
        fPanel = Hold(fDialog->GetDialogPanel());
    }

    bool Exists() const { return fDialog != nullptr; }
    IControlView* Find(const WidgetID& id) const { return FindDescendant(fPanel, id); }
    void LeaveUnfocused() { fDialog->SetDialogFocusingAlgorithm(IDialog::kNoFocus); }

    void SetHeading(const WidgetID& iconWidget, int32 icon, const LXString& title)
    {
        if (IControlView* picture = Find(iconWidget))
            picture->SetRsrcID(PictureOf(icon));
        if (InterfacePtr<IWindow> window{fDialog})
            window->SetTitle(TextOr(title, icon == CAlert::kInformationIcon ? "#Information" : "Warning"));
    }

    void SetLabel(const WidgetID& button, const LXString& label)
    {
        if (InterfacePtr<ITextControlData> text{Find(button)})
            text->SetString(label);
    }

    // Sets the visibility both ways, so the outcome does not depend on how the resource left the
    // button. An empty label means that the alert has no such button.
    void ShowIfLabelled(const WidgetID& id, const LXString& label)
    {
        IControlView* button = Find(id);
        if (!button)
            return;
        if (label.IsEmpty())
            return button->Hide();

        button->Show();
        SetLabel(id, label);
    }

    /// Answers the panel's result, if it has one.
    std::optional<int32> Run(const LXString& message)
    {
        if (InterfacePtr<IPanelStringData> text{fPanel})
            text->Set(message);

        // Fetched before the dialog opens. The dialog deletes itself on closing, so by the time
        // the number is read, only references taken earlier can still lead to it.
        const InterfacePtr<IIntegerData> result{fPanel};
        fDialog->Open();
        fDialog->WaitForDialog();
        CAlert::SetLastEventCausedAlert(true);
        return result ? std::optional{result->Get()} : std::nullopt;
    }

private:
    InterfacePtr<IDialog> fDialog;
    InterfacePtr<IControlView> fPanel;
};

// Translates the panel's numbers into the host's answers: 2 becomes kOKAndNeverAgain. No result,
// or an unknown one such as 7, gives nothing, and the caller then falls back on its
// answerIfNotShown.
std::optional<int16> AnswerOfWarning(std::optional<int32> result)
{
    if (!result)
        return std::nullopt;

    switch (*result) {
    case kWarningCancelled: return CAlert::kCancel;
    case kWarningAccepted: return CAlert::kOK;
    case kWarningAcceptedForGood: return CAlert::kOKAndNeverAgain;
    case kWarningCancelledForGood: return CAlert::kCancelAndNeverAgain;
    default: return std::nullopt;
    }
}

} // namespace

int16 CClientAlertImpl::ModalAlertImplementation(const LXString& message, const LXString& first,
                                                 const LXString& second, const LXString& third,
                                                 int16 defaultButton, int16 icon, bool16 showWhenOff,
                                                 const UIDRef& item, int32 context)
{
    // Comes first, because every early return below hands this value back and the handlers receive
    // it too.
    defaultButton = ValidButton(defaultButton);
    CAlert::SetLastEventCausedAlert(true);
    // Must precede the guard below. Otherwise the inner call's guard would clear the flag on
    // leaving while the outer alert is still up.
    if (IsAlertShownOnThisThread())
        return defaultButton;

    const AlertShownOnThisThread shown;
    if (!showWhenOff && !CAlert::GetShowAlerts()) {
        // Starts as the default, so that is what the caller gets if no handler changes it. This
        // branch precedes the thread test: with alerts off, handlers answer for background threads
        // as well, unless showWhenOff is set.
        int16 answer = defaultButton;
        CallAlertHandlers(message, first, second, third, defaultButton, answer);
        return answer;
    }
    if (!VDThreading::IsMainThreadDomain()) {
        HandleBackgroundTaskAlert(message, icon);
        return defaultButton;
    }
    // The guard lives until this returns. An alert raised on this thread while the box is up
    // therefore gets its default answer and opens nothing.
    return PlatformModalAlert(message, first, second, third, defaultButton, icon, showWhenOff, item, context);
}

int16 CClientAlertImpl::WarningAlertWithDontShowAgain(const LXString& message, int32 key, uint8 hasCancel,
                                                      int32 icon, const LXString& title,
                                                      const LXString& okLabel, const LXString& cancelLabel,
                                                      int16 answerIfNotShown)
{
    // Tested before all else, so a background thread never reaches the dialog code. The message is
    // handed on, and the handlers may still choose the answer.
    if (!VDThreading::IsMainThreadDomain()) {
        HandleBackgroundTaskAlert(message, icon);
        return OfferWarningToHandlers(message, hasCancel, answerIfNotShown);
    }

    const auto memory = UtilsBoss::QueryUtils<IAlertUtils>();
    // Precedes the test for alerts being off, so on the main thread a warning silenced for good
    // gets the fixed answer without the handlers being asked.
    if (memory && !memory->GetShowWarning(key))
        return answerIfNotShown;
    if (!CAlert::GetShowAlerts())
        return OfferWarningToHandlers(message, hasCancel, answerIfNotShown);
    if (IsAlertShownOnThisThread())
        return answerIfNotShown;

    AlertDialog alert{hasCancel ? kWarningWithCancelViewID : kWarningViewID};
    if (!alert.Exists())
        return answerIfNotShown;

    alert.SetHeading(kWarningIconWidgetID, icon, title);
    alert.SetLabel(kOKButtonWidgetID, TextOr(okLabel, "OK"));
    alert.SetLabel(kCancelButtonWidgetID, TextOr(cancelLabel, "Cancel"));
    const std::optional<int16> answer = AnswerOfWarning(alert.Run(message));

    // Both answers silence the key, so a warning cancelled for good stays away too. An empty
    // answer equals neither, so a dialog without a usable result silences nothing.
    if (memory && (answer == CAlert::kOKAndNeverAgain || answer == CAlert::kCancelAndNeverAgain))
        memory->SetShowWarning(key, false);
    return answer.value_or(answerIfNotShown);
}

int16 CClientAlertImpl::AlertWithApplyToAll(int16* applyToAll, const LXString& message, const LXString& first,
                                            const LXString& second, const LXString& third,
                                            const LXString& title, int32 icon)
{
    // On this and the other early returns applyToAll keeps the caller's value, since only the
    // check box writes to it.
    if (!VDThreading::IsMainThreadDomain()) {
        HandleBackgroundTaskAlert(message, icon);
        return CAlert::kFirstButton;
    }
    if (!CAlert::GetShowAlerts() || IsAlertShownOnThisThread())
        return CAlert::kFirstButton;

    AlertDialog alert{kApplyToAllViewID};
    if (!alert.Exists())
        return CAlert::kFirstButton;

    alert.SetHeading(kApplyToAllIconWidgetID, icon, title);
    const InterfacePtr<ITriStateControlData> checkBox{alert.Find(kApplyToAllCheckBoxWidgetID)};
    if (checkBox)
        checkBox->SetState(*applyToAll ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected);
    alert.SetLabel(kOKButtonWidgetID, TextOr(first, "OK"));
    alert.ShowIfLabelled(kSecondAlertButtonWidgetID, second);
    alert.ShowIfLabelled(kThirdAlertButtonWidgetID, third);
    alert.LeaveUnfocused();
    const std::optional<int32> result = alert.Run(message);

    // Read after the dialog has closed and whichever button was pressed, so a caller has to look
    // at the answer as well. Without a check box the value stays as it was.
    if (checkBox)
        *applyToAll = static_cast<int16>(checkBox->GetState());
    return static_cast<int16>(result.value_or(CAlert::kFirstButton));
}

int16 CClientAlertImpl::ValidButton(int16 button)
{
    return button >= CAlert::kFirstButton && button <= CAlert::kThirdButton ? button
                                                                            : int16{CAlert::kFirstButton};
}

// Handlers answer with a button, callers of a warning expect one of its own answers. When no
// handler takes it, the given answer is already of the second kind and goes back unconverted.
// Otherwise the first button becomes OK and any other Cancel, except that a warning without Cancel
// can only yield OK.
int16 CClientAlertImpl::OfferWarningToHandlers(const LXString& message, bool hasCancel, int16 answer)
{
    const LXString ok{"OK", LXString::kTranslateNow};
    const LXString cancel = hasCancel ? LXString{"Cancel", LXString::kTranslateNow} : kNullString;
    if (!CallAlertHandlers(message, ok, cancel, kNullString, CAlert::kFirstButton, answer))
        return answer;
    return answer == CAlert::kFirstButton || !hasCancel ? CAlert::kOK : CAlert::kCancel;
}
