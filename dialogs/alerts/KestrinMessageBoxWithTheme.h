#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/MessageBox.h"

/// The toolkit's message box in the application's theme and brightness. Make one for each alert.
class GIZMOTRAY_EXPORT KestrinMessageBoxWithTheme : public ksaui::dialogs::UI_MessageBox {
public:
    /// The buttons are bits of Button, and start with their usual texts.
    KestrinMessageBoxWithTheme(const ksaui::inkrig::SupplierInterface* supplier, const std::u16string& caption,
                               const std::u16string& message, int32 buttons, Button defaultButton, Icon icon,
                               HWND parent, uint32 flags = 0, float width = 0, float height = 0);
    KestrinMessageBoxWithTheme(const KestrinMessageBoxWithTheme&) = delete;
    KestrinMessageBoxWithTheme& operator=(const KestrinMessageBoxWithTheme&) = delete;
};
