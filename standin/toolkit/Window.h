#pragma once

#include "platform/graphics/Port.h"
#include "platform/host/Window.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/OSWindow.h"
#include "platform/win32/Regions.h"
#include "standin/graphics/Pixels.h"
#include "standin/win32/WindowTable.h"

#include <array>

namespace standin {

/// The pixels of a window, and what is invalid of them. It stands on the boss of the window's root view.
class WindowSurface : public CLXUnknown<ILXUnknown> {
public:
    static constexpr LXIID kIID = LXIID::Named("WindowSurface");

    using CLXUnknown::CLXUnknown;

    /// The boss's node if that is a window's, and else one of the surface's own.
    ksaui::ui::OS_Window* GetOSWindow();

    /// The port is as large as the root view; a new size makes it all invalid.
    IViewPort* GetViewPort();
    Pixels& GetPixels();
    void SetResolutionScale(LXReal scale);
    LXReal GetResolutionScale() const { return fScale; }

    // Regions are in window coordinates.
    void Invalidate(HRGN region) { CombineRgn(fInvalid.get(), fInvalid.get(), region, RGN_OR); }
    void Validate(HRGN region) { CombineRgn(fInvalid.get(), fInvalid.get(), region, RGN_DIFF); }
    HRGN GetInvalidRegion() const { return fInvalid.get(); }
    /// Has the root view draw the region, or with null what is invalid.
    void Paint(HRGN region = nullptr);
    /// Moves the pixels inside the area, and answers what that uncovers; all in real pixels.
    ScopedRegion ScrollPixels(const POINT& delta, const RECT& area, bool invalidate);

private:
    std::shared_ptr<ksaui::ui::OS_Window> fOwnOSWindow;
    InterfacePtr<IViewPort> fPort;
    LXReal fScale = 1;
    ScopedRegion fInvalid = MakeRegion();
};

/// A window with a title bar. Its boss also has a WindowSurface and a root view, whose size is the content's.
/// The application's window list, if there is one, holds it while it is open.
class Window : public CLXUnknown<IWindow> {
public:
    static constexpr int32 kTitlebarHeight = 24;

    using CLXUnknown::CLXUnknown;

    bool IsOpen() const { return fIsOpen; }

    void InitWindow(uint32 policy) override { fPolicy = policy; }
    void OpenWindow() override;
    void CloseWindow() override;
    void PlatformWindowClosed() override { CloseWindow(); }
    void SetTitle(const LXString& title) override { fTitle = title; }
    const LXString& GetTitle() const override { return fTitle; }
    const InterfaceFontInfo& GetFont() const override;
    const InterfaceFontInfo& GetHiliteFont() const override;

    void SetFrameBBox(const RECT& box) override;
    RECT GetFrameBBox() const override;
    RECT GetContentBBox() const override;
    void SetContentBBox(const RECT& box) override;
    int32 GetTitlebarHeight() const override { return kTitlebarHeight; }
    int32 GetBorderWidth() const override { return 0; }
    RECT GetVisRgnBBox() override { return GetContentBBox(); }
    void Resize(int32 width, int32 height) override;
    void SetPosition(int32 x, int32 y, bool16 bringToFront) override;
    void CenterOnScreen() override;
    ZoomState GetZoomState() const override { return fZoomState; }
    void SetZoomState(ZoomState state) override { fZoomState = state; }
    void Zoom(ZoomState state, RECT* box) override;
    HWND GetSysWindow() const override { return fSysWindow; }
    void SetSysWindow(HWND window) override { fSysWindow = window; }

    void SetVisible(VisibleState state, bool16 bringToFront) override;
    VisibleState GetVisible() override { return fVisibleState; }
    bool16 IsVisible() const override { return fVisibleState != kHidden; }
    void VisibleStateChanged(VisibleState state) override;
    void BringToFront() override;
    void Activate() override;
    void Deactivate() override;
    bool16 IsActive() const override { return fIsActive; }
    bool16 IsRolledUp(int16&) const override { return false; }

    void ForceRedraw(HRGN region, bool16 onlyIfVisible) override
    {
        RootView()->ForceRedraw(region, onlyIfVisible);
    }
    void Paint(IViewPort* port, HRGN region) override { RootView()->Draw(port, region); }
    void SystemPaint() override { ForceRedraw(nullptr, /*onlyIfVisible=*/true); }
    int32 GetLimits(LimitType type) const override { return fLimits.at(type); }
    bool16 DoesFloat() const override { return false; }
    HRGN SystemScroll(const POINT& delta, bool16 invalidate, RECT* area) override;
    void SetLimits(LimitType type, int32 limit) override { fLimits.at(type) = limit; }
    bool16 IsOnScreen() const override;
    void EnsureOnScreen() override;
    uint32 GetWindowPolicy() const override { return fPolicy; }
    void SetWindowPolicy(uint32 policy) override { fPolicy = policy; }
    void InitThemeForWindow() override {}

private:
    IControlView* RootView() const { return Peek<IControlView>(this); }

    LXString fTitle;
    POINT fPosition{100, 100};
    std::array<int32, 4> fLimits{0, kLargestWindowSide, 0, kLargestWindowSide};
    uint32 fPolicy = 0;
    HWND fSysWindow = nullptr;
    VisibleState fVisibleState = kHidden;
    ZoomState fZoomState = kNormalSize;
    bool fIsOpen = false;
    bool fIsActive = false;
};

/// The surface of the window that the widget is in; fails when it is in none.
WindowSurface& SurfaceOf(const ILXUnknown* widget);
/// What the screen shows now, without painting, at a point of the widget's view.
RGB PixelAt(const ILXUnknown* widget, const LXPoint& viewPoint);

} // namespace standin
