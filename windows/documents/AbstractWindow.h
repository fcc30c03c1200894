#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/Text.h"
#include "platform/host/Window.h"

/// The base of a window that has no frame of its own, such as a document presentation's.
///
/// It keeps whether the window is open, visible and active, passes that news on to the boss's view, and
/// joins the application's window list when it opens. Whatever has to do with the screen does nothing, and
/// answers zero, until a subclass says otherwise.
class GIZMOTRAY_EXPORT AbstractWindow : public CLXUnknown<IWindow> {
public:
    static const LXString kEmptyString;
    static const RECT kEmptySysRect;

    explicit AbstractWindow(ILXUnknown* boss);

    void InitWindow(uint32 policy) override;
    void OpenWindow() override;
    /// Announces kWindowClosingMsg first and kWindowClosedMsg last. Between them the window loses key focus
    /// and the selection of its IActiveContext, and is deactivated and hidden.
    void CloseWindow() override;
    void PlatformWindowClosed() override {}
    void SetTitle(const LXString&) override {}
    const LXString& GetTitle() const override { return kEmptyString; }
    const InterfaceFontInfo& GetFont() const override { return fFont; }
    const InterfaceFontInfo& GetHiliteFont() const override { return fHiliteFont; }

    void SetFrameBBox(const RECT&) override {}
    RECT GetFrameBBox() const override { return kEmptySysRect; }
    RECT GetContentBBox() const override { return kEmptySysRect; }
    void SetContentBBox(const RECT&) override {}
    int32 GetTitlebarHeight() const override { return 0; }
    int32 GetBorderWidth() const override { return 0; }
    RECT GetVisRgnBBox() override { return kEmptySysRect; }
    void Resize(int32, int32) override {}
    void SetPosition(int32, int32, bool16) override {}
    void CenterOnScreen() override {}
    ZoomState GetZoomState() const override { return kNormalSize; }
    void SetZoomState(ZoomState) override {}
    void Zoom(ZoomState, RECT*) override {}
    HWND GetSysWindow() const override { return nullptr; }
    void SetSysWindow(HWND) override {}

    /// Only records the state; the view hears of it through VisibleStateChanged.
    void SetVisible(VisibleState state, bool16 openIfNeeded) override;
    VisibleState GetVisible() override { return fVisibleState; }
    bool16 IsVisible() const override { return fVisibleState != kHidden; }
    void VisibleStateChanged(VisibleState state) override;
    void BringToFront() override {}
    void Activate() override;
    void Deactivate() override;
    bool16 IsActive() const override { return fIsActive; }
    bool16 IsRolledUp(int16&) const override { return false; }

    void ForceRedraw(HRGN, bool16) override {}
    void Paint(IViewPort*, HRGN) override {}
    void SystemPaint() override {}
    int32 GetLimits(LimitType) const override { return 0; }
    bool16 DoesFloat() const override { return false; }
    HRGN SystemScroll(const POINT&, bool16, RECT*) override { return nullptr; }
    void SetLimits(LimitType, int32) override {}
    bool16 IsOnScreen() const override { return false; }
    void EnsureOnScreen() override {}
    uint32 GetWindowPolicy() const override { return 0; }
    void SetWindowPolicy(uint32) override {}
    /// InitWindow and OpenWindow call it each time, until the subclass sets fIsInitialized.
    void InitThemeForWindow() override {}

    virtual void ReadWrite(ILXStream*, ImplementationID) {}
    virtual bool16 HasGrowBox() const { return false; }

protected:
    bool16 fIsOpen = false;
    VisibleState fVisibleState = kHidden;
    bool16 fIsActive = false;
    InterfaceFontInfo fFont;
    InterfaceFontInfo fHiliteFont;
    bool16 fIsInitialized = false;
};
