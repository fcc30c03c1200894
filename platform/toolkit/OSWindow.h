#pragma once

#include "platform/toolkit/Nodes.h"

namespace ksaui::ui {

/// A node that owns a native window.
class OS_Window : public UI_SubView {
public:
    using UI_SubView::UI_SubView;
    OS_Window(const OS_Window&) = delete;
    OS_Window& operator=(const OS_Window&) = delete;
    ~OS_Window() override;

    /// Without createIfNeeded, null until someone has asked with it.
    HWND GetPlatformWindow(bool createIfNeeded = true);

private:
    HWND fWindow = nullptr;
};

} // namespace ksaui::ui
