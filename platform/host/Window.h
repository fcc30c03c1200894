#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"
#include "platform/win32/Types.h"

class ILXStream;
class IViewPort;
struct InterfaceFontInfo;

// Announced with the IWindow on the protocol IWindow::kIID, as a window begins to close and when it has.
inline constexpr ClassID kWindowClosingMsg{0x119};
inline constexpr ClassID kWindowClosedMsg{0x11A};

/// A window on the screen. Its boss is also the root of a widget tree. Boxes are in screen pixels.
class IWindow : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x112};

    enum VisibleState : int32 { kHidden = 0, kShown = 5 };
    enum ZoomState : int32 { kNormalSize = 0, kMaximized = 1, kMinimized = 2 };
    enum LimitType : int32 { kMinimumWidth = 0, kMaximumWidth = 1, kMinimumHeight = 2, kMaximumHeight = 3 };

    // Policies for InitWindow: how the window looks, moves and takes events.
    static constexpr uint32 kFixedModalDialogPolicy = 0x20057;
    static constexpr uint32 kMovableModalDialogPolicy = 0x20047;
    static constexpr uint32 kModelessDialogPolicy = 0x4620125;
    /// A modal dialog while the user interface is suppressed.
    static constexpr uint32 kSuppressedUIModalDialogPolicy = 0x4620115;
    /// Added to a policy, lets the user resize the window.
    static constexpr uint32 kResizablePolicyBit = 0x800;

    virtual void InitWindow(uint32 policy) = 0;
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    virtual void PlatformWindowClosed() = 0;
    virtual void SetTitle(const LXString& title) = 0;
    virtual const LXString& GetTitle() const = 0;
    virtual const InterfaceFontInfo& GetFont() const = 0;
    virtual const InterfaceFontInfo& GetHiliteFont() const = 0;

    virtual void SetFrameBBox(const RECT& box) = 0;
    virtual RECT GetFrameBBox() const = 0;
    virtual RECT GetContentBBox() const = 0;
    virtual void SetContentBBox(const RECT& box) = 0;
    virtual int32 GetTitlebarHeight() const = 0;
    virtual int32 GetBorderWidth() const = 0;
    virtual RECT GetVisRgnBBox() = 0;
    /// Sets the size of the content box.
    virtual void Resize(int32 width, int32 height) = 0;
    /// Places the top-left corner of the frame box.
    virtual void SetPosition(int32 x, int32 y, bool16 bringToFront) = 0;
    virtual void CenterOnScreen() = 0;
    virtual ZoomState GetZoomState() const = 0;
    virtual void SetZoomState(ZoomState state) = 0;
    virtual void Zoom(ZoomState state, RECT* box) = 0;
    virtual HWND GetSysWindow() const = 0;
    virtual void SetSysWindow(HWND window) = 0;

    virtual void SetVisible(VisibleState state, bool16 bringToFront) = 0;
    virtual VisibleState GetVisible() = 0;
    virtual bool16 IsVisible() const = 0;
    virtual void VisibleStateChanged(VisibleState state) = 0;
    virtual void BringToFront() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool16 IsActive() const = 0;
    virtual bool16 IsRolledUp(int16& height) const = 0;

    /// Paints the region now, or with null whatever is invalid.
    virtual void ForceRedraw(HRGN region, bool16 onlyIfVisible) = 0;
    virtual void Paint(IViewPort* port, HRGN region) = 0;
    virtual void SystemPaint() = 0;
    virtual int32 GetLimits(LimitType type) const = 0;
    virtual bool16 DoesFloat() const = 0;
    /// Moves the pixels of the area, and answers the region uncovered, which the caller deletes.
    virtual HRGN SystemScroll(const POINT& delta, bool16 invalidate, RECT* area) = 0;
    virtual void SetLimits(LimitType type, int32 limit) = 0;
    virtual bool16 IsOnScreen() const = 0;
    virtual void EnsureOnScreen() = 0;
    virtual uint32 GetWindowPolicy() const = 0;
    virtual void SetWindowPolicy(uint32 policy) = 0;
    virtual void InitThemeForWindow() = 0;
    virtual ~IWindow() = default;
};
