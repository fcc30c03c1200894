#pragma once

#include "platform/toolkit/Inkrig.h"

#include <vector>

namespace standin {

enum class AlertPicture { kNone, kInformation, kQuestion, kWarning, kError };

/// The ID of no button of a message box.
inline constexpr int32 kNoButton = 0;

/// A message box of the toolkit or of the system, as the user sees it.
struct ShownBox {
    struct Button {
        int32 id;
        LXString label;
        bool showsMnemonic = true;
    };

    LXString caption;
    LXString message;
    AlertPicture picture = AlertPicture::kNone;
    std::vector<Button> buttons{};
    /// The IDs of the buttons that Return and Escape press.
    int32 defaultButton = kNoButton;
    int32 escapeButton = kNoButton;
    HWND parent = nullptr;
    /// As a system box was given it.
    UINT systemStyle = 0;
};

/// Shows the box in a window, and answers the ID of the button pressed; kNoButton when the window was closed.
int32 RunMessageBox(const ShownBox& box);

// Each fails when the front window is no message box.
const ShownBox& FrontMessageBox();
/// The middle of the button with that label, on the screen.
POINT MessageBoxButton(const LXString& label);

void DrawAlertPicture(ksaui::inkrig::Inkrig* canvas, const LXRect& square, AlertPicture picture);

} // namespace standin
