#pragma once

#include "platform/toolkit/OSWindow.h"

namespace standin {

/// For the boss of a window: its node is an OS_Window, whose native window shows the boss's view.
class HostedWindow : public CLXUnknown<IHostedControl> {
public:
    explicit HostedWindow(ILXUnknown* boss);

    ksaui::ui::OS_Window* GetNode() const override { return fNode.get(); }

private:
    std::shared_ptr<ksaui::ui::OS_Window> fNode;
};

} // namespace standin
