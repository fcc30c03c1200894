#include "standin/toolkit/Desktop.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/win32/Windows.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/toolkit/Window.h"

#include <ranges>

namespace standin {

namespace {

constexpr int32 kScreenshotMargin = 16;
constexpr RealRVXColor kDesktopColor{0.42, 0.47, 0.55};
constexpr RealRVXColor kTitlebarColor{0.20, 0.23, 0.28};

void DrawWindowFrame(ksaui::inkrig::Inkrig& canvas, const IWindow* window)
{
    LXRect titlebar{window->GetFrameBBox()};
    LXRect outline = titlebar;
    outline.Inset(-1, -1);
    canvas.FillRect(kTitlebarColor, outline);

    titlebar.bottom = window->GetContentBBox().top;
    const InterfaceFontInfo& font = The<Theme>().FontOf(kWindowHiliteFontID);
    if (!titlebar.IsEmpty())
        canvas.DrawString(kWhiteColor, {titlebar.left + 8, CenteredBaseLine(titlebar, font)},
                          window->GetTitle(), font);
}

} // namespace

void Desktop::BringToFront(IWindow* window)
{
    Remove(window);
    fWindows.insert(fWindows.begin(), window);
}

void Desktop::Remove(IWindow* window)
{
    std::erase_if(fWindows, [=](const auto& each) { return !each.Get() || each.Get() == window; });
}

IWindow* Desktop::FrontWindow() const
{
    const auto windows = VisibleWindows();
    return windows.empty() ? nullptr : windows.front().Get();
}

IControlView* Desktop::WidgetAt(const POINT& globalPoint) const
{
    for (const auto& window : VisibleWindows()) {
        const RECT frame = window->GetFrameBBox();
        const InterfacePtr<IControlView> root{window};
        if (!root || !PtInRect(&frame, globalPoint))
            continue;

        const InterfacePtr<IPanelControlData> panel{root};
        IControlView* widget =
            panel ? panel->FindWidget(ToSys(root->GlobalToWindow(LXPoint{globalPoint}))) : nullptr;
        return widget ? widget : root.Get();
    }
    return nullptr;
}

void Desktop::Paint()
{
    for (const auto& window : VisibleWindows()) {
        if (InterfacePtr<WindowSurface> surface{window})
            surface->Paint();
    }
}

Pixels Desktop::Screenshot() const
{
    const auto windows = VisibleWindows();
    RECT area{};
    for (const auto& window : windows) {
        const RECT frame = window->GetFrameBBox();
        UnionRect(&area, &area, &frame);
    }
    InflateRect(&area, kScreenshotMargin, kScreenshotMargin);

    const auto port = NewPort(area.right - area.left, area.bottom - area.top);
    ViewGraphicsContext context{port, LXMatrix::Translation(-LXRect{area}.LeftTop()), nullptr, nullptr};
    ksaui::inkrig::Inkrig canvas{&context};
    canvas.FillRect(kDesktopColor, LXRect{area});

    for (const auto& window : std::views::reverse(windows)) {
        DrawWindowFrame(canvas, window);
        const RECT content = window->GetContentBBox();
        if (InterfacePtr<WindowSurface> surface{window}) {
            const Pixels& pixels = surface->GetPixels();
            PixelsOf(port).CopyFrom(pixels, pixels.Bounds(),
                                    {content.left - area.left, content.top - area.top});
        }
    }
    return PixelsOf(port);
}

void Desktop::Close()
{
    while (!fWindows.empty()) {
        const auto window = Hold(fWindows.front().Get());
        if (window)
            window->CloseWindow();
        Remove(window);
    }
}

std::vector<InterfacePtr<IWindow>> Desktop::VisibleWindows() const
{
    std::vector<InterfacePtr<IWindow>> visible;
    for (const auto& window : fWindows) {
        if (window.Get() && window.Get()->IsVisible())
            visible.push_back(Hold(window.Get()));
    }
    return visible;
}

} // namespace standin

HWND GetFocus()
{
    const IWindow* front = standin::The<standin::Desktop>().FrontWindow();
    return front ? standin::SurfaceOf(front).GetOSWindow()->GetPlatformWindow() : nullptr;
}
