#pragma once

#include "dialogs/alerts/CClientAlertImpl.h"
#include "platform/toolkit/DialogNodes.h"

/// The host's alerts on Windows: the toolkit's message box, and the system's until the toolkit runs.
class GIZMOTRAY_EXPORT KSClientAlertImpl : public CClientAlertImpl {
public:
    void StartupErrorAlert(const LXString& message) override;
    /// Answers the default button when the box cannot be shown.
    int16 StartupModalAlert(const LXString& message, int16 buttons, int16 defaultButton, int16 icon) override;

protected:
    /// After "OK", "Revert" or "Update" with "Cancel" there is no third button, and after "Yes" and "No" only
    /// "Cancel" can be one.
    int16 PlatformModalAlert(const LXString& message, const LXString& first, const LXString& second,
                             const LXString& third, int16 defaultButton, int16 icon, bool16 showWhenOff,
                             const UIDRef& item, int32 context) override;
};

/// The object's node as a window; null without an object, without a node, and for a node of another kind.
GIZMOTRAY_EXPORT ksaui::ui::OS_Window* CastUINodeToOSWindow(const IWindowToolkitNode* object);
