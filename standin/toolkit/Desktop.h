#pragma once

#include "platform/host/Window.h"
#include "platform/toolkit/IControlView.h"
#include "standin/graphics/Pixels.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Screens.h"

namespace standin {

/// The screen and the open windows on it. It doesn't hold them.
class Desktop : public HostState {
public:
    /// Adds the window if it is not there yet.
    void BringToFront(IWindow* window);
    void Remove(IWindow* window);

    /// The frontmost visible window, or null.
    IWindow* FrontWindow() const;
    /// The innermost visible widget at a point of the screen, or null.
    IControlView* WidgetAt(const POINT& globalPoint) const;

    /// Paints what is invalid in the visible windows.
    void Paint();
    /// The visible windows as they are now, with their title bars and a margin around them.
    Pixels Screenshot() const;

    void Close() override;

    /// Front first.
    std::vector<InterfacePtr<IWindow>> VisibleWindows() const;

    RECT screen = kScreenBounds;

private:
    std::vector<WeakPtr<IWindow>> fWindows;
};

} // namespace standin
