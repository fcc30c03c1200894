#pragma once

#include "platform/host/Resources.h"

// The views of the alerts that are dialogs, which the host's plug-in kHostUIPlugIn supplies. The panel of each
// takes the message in its IPanelStringData and leaves its result in its IIntegerData.

inline constexpr RsrcID kWarningViewID = 1100;
inline constexpr RsrcID kWarningWithCancelViewID = 1200;
inline constexpr WidgetID kWarningIconWidgetID{0x15E};

/// The result of a warning's panel.
enum WarningResult : int32 {
    kWarningCancelled = 0,
    kWarningAccepted = 1,
    kWarningAcceptedForGood = 2,
    kWarningCancelledForGood = 3,
};

/// Its first button is the OK button, and its result the number of the button pressed.
inline constexpr RsrcID kApplyToAllViewID = 1300;
inline constexpr WidgetID kApplyToAllCheckBoxWidgetID{0x1640F};
inline constexpr WidgetID kSecondAlertButtonWidgetID{0x16410};
inline constexpr WidgetID kThirdAlertButtonWidgetID{0x16411};
inline constexpr WidgetID kApplyToAllIconWidgetID{0x16413};

inline constexpr RsrcID kWarningPictureID = 264;
inline constexpr RsrcID kErrorPictureID = 276;
inline constexpr RsrcID kInformationPictureID = 280;
