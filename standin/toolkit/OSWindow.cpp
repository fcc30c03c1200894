/*
 * Gives a boss's view a native window, made on first request and destroyed with its node.
 */
#include "standin/toolkit/OSWindow.h"

#include "standin/win32/WindowTable.h"

using namespace ksaui::ui;
using namespace standin;

OS_Window::~OS_Window()
{
    if (fWindow)
        DestroyWindow(fWindow);
}

HWND OS_Window::GetPlatformWindow(bool createIfNeeded)
{
    // The table takes ownership; fWindow is the handle by which later calls find the same window.
    if (!fWindow && createIfNeeded) {
        auto window = std::make_unique<NativeWindow>();
        window->content = GetView();
        fWindow = The<WindowTable>().Add(std::move(window));
    }
    return fWindow;
}

HostedWindow::HostedWindow(ILXUnknown* boss)
    : CLXUnknown(boss), fNode(std::make_shared<OS_Window>(Peek<IControlView>(boss)))
{
}
