#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"
#include "platform/host/Threading.h"

/// The host's alerts, which any thread may raise. Buttons are known by their numbers, from 1.
class CAlert {
public:
    enum Icon : int16 { kInformationIcon = 1, kWarningIcon = 2, kErrorIcon = 3, kQuestionIcon = 4 };
    enum Button : int16 { kFirstButton = 1, kSecondButton = 2, kThirdButton = 3 };
    enum WarningAnswer : int16 { kOK = 1, kOKAndNeverAgain = 2, kCancel = 3, kCancelAndNeverAgain = 4 };
    enum StartupButtons : int16 {
        kOKButton = 0,
        kYesNoButtons = 1,
        kOKCancelButtons = 2,
        kYesNoCancelButtons = 3
    };

    /// Whether a modal alert is being shown on this thread.
    static constexpr VDThreading::ThreadLocalKey tl_AlertShown{1};

    /// A button with an empty label is left out.
    static int16 ModalAlert(const LXString& message, const LXString& first, const LXString& second,
                            const LXString& third, int16 defaultButton, int16 icon, bool16 showWhenOff = false);
    static void WarningAlert(const LXString& message);
    static void ErrorAlert(const LXString& message);
    /// Answers a WarningAnswer. Empty texts stand for the usual ones.
    static int16 WarningAlertWithDontShowAgain(const LXString& message, int32 key, uint8 hasCancel,
                                               int32 icon = kWarningIcon, const LXString& title = kNullString,
                                               const LXString& okLabel = kNullString,
                                               const LXString& cancelLabel = kNullString,
                                               int16 answerIfNotShown = kOK);
    static int16 AlertWithApplyToAll(int16* applyToAll, const LXString& message, const LXString& first,
                                     const LXString& second, const LXString& third,
                                     const LXString& title = kNullString, int32 icon = kWarningIcon);

    /// False while alerts are switched off, as they are for a script.
    static bool16 GetShowAlerts();
    static bool16 GetIsAlertShown();
    static void SetLastEventCausedAlert(bool16 caused);
};

/// The one object that carries the host's alerts out. It is not counted.
class AlertImplementation {
public:
    virtual int16 ModalAlertImplementation(const LXString& message, const LXString& first,
                                           const LXString& second, const LXString& third, int16 defaultButton,
                                           int16 icon, bool16 showWhenOff, const UIDRef& item,
                                           int32 context) = 0;
    virtual int16 WarningAlertWithDontShowAgain(const LXString& message, int32 key, uint8 hasCancel, int32 icon,
                                                const LXString& title, const LXString& okLabel,
                                                const LXString& cancelLabel, int16 answerIfNotShown) = 0;
    virtual int16 AlertWithApplyToAll(int16* applyToAll, const LXString& message, const LXString& first,
                                      const LXString& second, const LXString& third, const LXString& title,
                                      int32 icon) = 0;
    virtual void StartupErrorAlert(const LXString& message) = 0;
    /// The buttons are a CAlert::StartupButtons.
    virtual int16 StartupModalAlert(const LXString& message, int16 buttons, int16 defaultButton,
                                    int16 icon) = 0;

protected:
    ~AlertImplementation() = default;
};

/// The base of implementations, with the ways to hand an alert back to the host.
class CAlertImpl : public AlertImplementation {
public:
    /// Offers the alert to those who answer in the user's place. True when one took it.
    virtual bool16 CallAlertHandlers(const LXString& message, const LXString& first, const LXString& second,
                                     const LXString& third, int16 defaultButton, int16& answer);
    /// Keeps the alert of another thread for the main thread.
    virtual void HandleBackgroundTaskAlert(const LXString& message, int32 icon);

protected:
    ~CAlertImpl() = default;
};

/// Remembers which warnings the user doesn't want to see again.
class IAlertUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16427};

    virtual bool16 GetShowWarning(int32 key) const = 0;
    virtual void SetShowWarning(int32 key, bool16 show) = 0;
};
