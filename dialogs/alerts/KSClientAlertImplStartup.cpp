// The alerts that show before the toolkit runs.

#include "dialogs/alerts/KSClientAlertImpl.h"

#include "platform/host/Resources.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/System.h"

namespace {

constexpr DWORD kUsualPathRoom = 1024;

LXString ExecutableName()
{
    std::basic_string<WCHAR> path(kUsualPathRoom, 0);
    while (GetModuleFileNameW(/*module=*/nullptr, path.data(), static_cast<DWORD>(path.size())) == path.size())
        path.resize(path.size() * 2);

    VDFile executable;
    executable.SetTString(path.c_str());
    return executable.GetFileName();
}

UINT StyleOfButtons(int16 buttons)
{
    switch (buttons) {
    case CAlert::kYesNoButtons: return MB_YESNO;
    case CAlert::kOKCancelButtons: return MB_OKCANCEL;
    case CAlert::kYesNoCancelButtons: return MB_YESNOCANCEL;
    default: return MB_OK;
    }
}

UINT StyleOfIcon(int16 icon)
{
    switch (icon) {
    case CAlert::kInformationIcon: return MB_ICONINFORMATION;
    case CAlert::kWarningIcon: return MB_ICONWARNING;
    case CAlert::kQuestionIcon: return MB_ICONQUESTION;
    default: return MB_ICONERROR;
    }
}

UINT StyleOfDefault(int16 button)
{
    switch (button) {
    case CAlert::kSecondButton: return MB_DEFBUTTON2;
    case CAlert::kThirdButton: return MB_DEFBUTTON3;
    default: return 0;
    }
}

int ShowSystemBox(const LXString& message, UINT style)
{
    if (WLocaleSetting::GetLocale().IsRightToLeftUI())
        style |= MB_RIGHT | MB_RTLREADING;
    return MessageBoxW(/*owner=*/nullptr, message.GrabTString(), ExecutableName().GrabTString(),
                       style | MB_SYSTEMMODAL);
}

} // namespace

void KSClientAlertImpl::StartupErrorAlert(const LXString& message)
{
    ShowSystemBox(message, MB_OK | MB_ICONERROR);
}

int16 KSClientAlertImpl::StartupModalAlert(const LXString& message, int16 buttons, int16 defaultButton,
                                           int16 icon)
{
    switch (
        ShowSystemBox(message, StyleOfButtons(buttons) | StyleOfIcon(icon) | StyleOfDefault(defaultButton))) {
    case IDOK:
    case IDYES: return CAlert::kFirstButton;
    case IDNO: return CAlert::kSecondButton;
    case IDCANCEL: return buttons == CAlert::kOKCancelButtons ? CAlert::kSecondButton : CAlert::kThirdButton;
    default: return defaultButton;
    }
}
