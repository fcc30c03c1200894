#include "dialogs/alerts/KestrinMessageBoxWithTheme.h"

KestrinMessageBoxWithTheme::KestrinMessageBoxWithTheme(const ksaui::inkrig::SupplierInterface* supplier,
                                                       const std::u16string& caption,
                                                       const std::u16string& message, int32 buttons,
                                                       Button defaultButton, Icon icon, HWND parent,
                                                       uint32 flags, float width, float height)
    : UI_MessageBox(supplier, caption, message, defaultButton, parent, flags, width, height)
{
    ks_utils::SetThemeForUINode(this, kDialogTheme, ks_utils::defaultFontInfo, ks_utils::defaultFontInfo);
    GetTheme()->SetBrightness(ks_utils::GetBrightness());
    CommonInit(icon, buttons, /*ok=*/nullptr, /*yes=*/nullptr, /*no=*/nullptr, /*cancel=*/nullptr);
}
