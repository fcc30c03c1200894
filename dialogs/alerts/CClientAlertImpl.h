#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/Alerts.h"

/// The half of the host's alerts that is the same on every platform. It decides whether an alert shows at all,
/// and runs the two kinds that are dialogs; a subclass supplies the plain message boxes.
///
/// Any thread may call it. Only the main thread shows anything, and never while a modal alert is up: the
/// other calls get their default answer.
class GIZMOTRAY_EXPORT CClientAlertImpl : public CAlertImpl {
public:
    /// A default button that is none counts as the first. While alerts are off, the host's handlers answer.
    int16 ModalAlertImplementation(const LXString& message, const LXString& first, const LXString& second,
                                   const LXString& third, int16 defaultButton, int16 icon, bool16 showWhenOff,
                                   const UIDRef& item, int32 context) override;
    /// Answers a CAlert::WarningAnswer. After a "never again" the warning of that key no longer shows.
    int16 WarningAlertWithDontShowAgain(const LXString& message, int32 key, uint8 hasCancel, int32 icon,
                                        const LXString& title, const LXString& okLabel,
                                        const LXString& cancelLabel, int16 answerIfNotShown) override;
    /// The check box starts as the value says, and leaves its tri-state there.
    int16 AlertWithApplyToAll(int16* applyToAll, const LXString& message, const LXString& first,
                              const LXString& second, const LXString& third, const LXString& title,
                              int32 icon) override;

protected:
    /// Shows a message box and answers the button pressed. Called on the main thread only.
    virtual int16 PlatformModalAlert(const LXString& message, const LXString& first, const LXString& second,
                                     const LXString& third, int16 defaultButton, int16 icon, bool16 showWhenOff,
                                     const UIDRef& item, int32 context) = 0;

    /// The button itself when it is one of the three, and else the first.
    static int16 ValidButton(int16 button);

private:
    int16 OfferWarningToHandlers(const LXString& message, bool hasCancel, int16 answer);
};
