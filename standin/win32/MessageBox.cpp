/*
 * Translates the style bits of a Windows message box into a ShownBox, runs it and answers the
 * chosen button. The buttons, the picture and the default button come from separate hex digits of
 * the style.
 */
#include "platform/win32/MessageBox.h"

#include "standin/toolkit/MessageBox.h"

using namespace standin;

namespace {

constexpr UINT kButtonsMask = 0xF;
constexpr UINT kIconMask = 0xF0;
constexpr UINT kDefaultMask = 0xF00;

std::vector<ShownBox::Button> ButtonsOf(UINT style)
{
    switch (style & kButtonsMask) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "Yes"}, {IDNO, "No"}};
    default: return {{IDOK, "OK"}};
    }
}

AlertPicture PictureOf(UINT style)
{
    switch (style & kIconMask) {
    case MB_ICONERROR: return AlertPicture::kError;
    case MB_ICONQUESTION: return AlertPicture::kQuestion;
    case MB_ICONWARNING: return AlertPicture::kWarning;
    case MB_ICONINFORMATION: return AlertPicture::kInformation;
    default: return AlertPicture::kNone;
    }
}

} // namespace

int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style)
{
    ShownBox box{.caption = LXString{std::u16string_view{caption}},
                 .message = LXString{std::u16string_view{text}},
                 .picture = PictureOf(style),
                 .buttons = ButtonsOf(style),
                 .parent = owner,
                 .systemStyle = style};

    // MB_DEFBUTTON2 is 0x100, so the division gives a zero-based index: MB_YESNO with
    // MB_DEFBUTTON2 gives 1, which is No.
    const int32 defaultIndex = (style & kDefaultMask) / MB_DEFBUTTON2;
    // An index past the end falls back to the first button, as MB_DEFBUTTON3 does in a box with
    // two.
    box.defaultButton = box.buttons[IsIndexIn(box.buttons, defaultIndex) ? defaultIndex : 0].id;
    // Relies on ButtonsOf putting Cancel last wherever there is one.
    box.escapeButton = box.buttons.back().id == IDCANCEL ? IDCANCEL : kNoButton;
    return RunMessageBox(box);
}
