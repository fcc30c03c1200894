/*
 * Answers questions about the screen from values in the host state, so one screen and one
 * resolution hold for every view and place. The scale of a view is different: it comes from the
 * window surface around the view, if there is one.
 */
#include "standin/host/Screens.h"

#include "platform/toolkit/ViewWindow.h"
#include "standin/host/Session.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/Window.h"

namespace standin {

namespace {

class ScreenInfo : public CLXUnknown<IScreenInfo> {
public:
    using CLXUnknown::CLXUnknown;

    LXReal GetResolution(const IControlView*, bool16 asMeasured) const override
    {
        return GetResolution(asMeasured);
    }
    // The argument makes no difference, and neither does the view in the overload above, which
    // ends up here.
    LXReal GetResolution(bool16) const override { return The<Screens>().pixelsPerInch; }

    RECT GetScreenRect(const POINT&) const override { return GetBounds(); }
    RECT GetScreenRect(const RECT&) const override { return GetBounds(); }
    RECT GetBounds() const override { return The<Desktop>().screen; }

    LXRect GetClientRect() const override { return The<Screens>().clientRect; }
    RECT GetCascadeArea() const override { return The<Screens>().cascadeArea; }
    RECT GetDefaultWindowRect() const override { return The<Screens>().defaultWindowRect; }
    // Kept in the shared state, where GetClientRect finds it for later callers.
    void SetClientRect(const RECT& box) override { The<Screens>().clientRect = LXRect{box}; }
};

} // namespace

void InstallScreens()
{
    DefineBoss(kApplicationBoss).With<ScreenInfo>();
}

} // namespace standin

ksaui::ui::OS_Window* ks_utils::GetTopLevelOSView(const IControlView* view)
{
    // The surface may be on the view's own boss or on one that encloses it; without any, the
    // answer is null.
    const auto surface = QueryOwnOrEnclosing<standin::WindowSurface>(view);
    return surface ? surface->GetOSWindow() : nullptr;
}

float VD::os_utils::GetViewScaleFactorReal(const IControlView* view)
{
    const auto surface = QueryOwnOrEnclosing<standin::WindowSurface>(view);
    // A view outside any window surface gets the general scale factor.
    return surface ? static_cast<float>(surface->GetResolutionScale())
                   : standin::The<standin::Screens>().scaleFactor;
}
