#pragma once

#include "platform/toolkit/OSWindow.h"

/// The node of a modeless dialog.
class VDBase_UI_ModelessDialog : public ksaui::ui::OS_Window {
public:
    using OS_Window::OS_Window;

    void SetTextEditReturnClosesDialog(bool closes) { fReturnCloses = closes; }
    bool TextEditReturnClosesDialog() const { return fReturnCloses; }

private:
    bool fReturnCloses = true;
};

/// Leads from a dialog's boss to the node of its window.
class IWindowToolkitNode : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xD02};

    /// May be null.
    virtual ksaui::ui::UI_Node* GetNode() const = 0;
};

/// The node of a modeless dialog; null for a dialog of another kind.
inline VDBase_UI_ModelessDialog* GetModelessDialogNode(const ILXUnknown* dialog)
{
    const InterfacePtr<IWindowToolkitNode> link{dialog};
    return link ? dynamic_cast<VDBase_UI_ModelessDialog*>(link->GetNode()) : nullptr;
}

namespace ks_utils {

/// Takes key focus from a widget that is not in a dialog.
void RelinquishPaletteKeyboardFocus();

} // namespace ks_utils
