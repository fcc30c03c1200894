#pragma once

#include "platform/toolkit/NodeTheme.h"
#include "platform/toolkit/OSWindow.h"

#include <map>

namespace ksaui::ui {

class UI_Dialog : public OS_Window, public ThemeOwner {};

} // namespace ksaui::ui

namespace ksaui::dialogs {

/// The toolkit's own message box. A subclass finishes its construction with CommonInit.
class UI_MessageBox : public ui::UI_Dialog {
public:
    enum Button : int32 { kNoButton = 0, kOK = 0x1, kYes = 0x10, kNo = 0x40, kCancel = 0x800 };
    enum Icon : int32 { kNoIcon = 0, kErrorIcon = 1, kWarningIcon = 2, kInformationIcon = 4 };

    void SetButtonText(Button button, const std::u16string& text) { fLabels[button] = text; }
    void SetButtonDisplaysMnemonic(Button button, bool displays);
    /// Returns when the user has answered.
    void RunModal();
    Button GetResponse() const { return fResponse; }

protected:
    /// A size of 0 leaves it to the box.
    UI_MessageBox(const inkrig::SupplierInterface* supplier, const std::u16string& caption,
                  const std::u16string& message, Button defaultButton, HWND parent, uint32 flags, float width,
                  float height);

    /// The buttons are bits of Button. The texts are for OK, Yes, No and Cancel; null is the usual one.
    void CommonInit(Icon icon, int32 buttons, const std::u16string* ok, const std::u16string* yes,
                    const std::u16string* no, const std::u16string* cancel);

private:
    std::u16string fCaption;
    std::u16string fMessage;
    Button fDefaultButton;
    HWND fParent;
    Icon fIcon = kNoIcon;
    int32 fButtons = kOK;
    int32 fButtonsWithoutMnemonic = 0;
    std::map<Button, std::u16string> fLabels;
    Button fResponse = kNoButton;
};

} // namespace ksaui::dialogs

namespace ks_utils {

inline std::u16string ToUTF16String(const WideString& text)
{
    return std::u16string{text.Units()};
}

} // namespace ks_utils
