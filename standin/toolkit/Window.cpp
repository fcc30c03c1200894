/*
 * Keeps a window's state and its pixels. Window handles opening, placing, showing and activation,
 * and passes content work to the root view on the same boss; WindowSurface owns the port and the
 * region still to be painted. Invalid regions are in window coordinates while pixels are scaled by
 * the resolution, so scrolling converts between the two. Opening puts the window on the Desktop
 * and in the window list; closing hides it before taking it off the Desktop.
 */
#include "standin/toolkit/Window.h"

#include "platform/host/Subject.h"
#include "platform/host/WindowList.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/toolkit/Desktop.h"
#include "standin/win32/DrawingObjects.h"

namespace standin {

namespace {

RECT Scaled(const RECT& box, LXReal factor)
{
    return ToSys(LXMatrix::Scaling(factor, factor).Transform(LXRect{box}));
}

// Scales box by box and joins the results, since a region may be any set of rectangles.
ScopedRegion Scaled(HRGN region, LXReal factor)
{
    ScopedRegion scaled = MakeRegion();
    for (const RECT& box : RectsOf(region))
        CombineRgn(scaled.get(), scaled.get(), MakeRegion(Scaled(box, factor)).get(), RGN_OR);
    return scaled;
}

} // namespace

ksaui::ui::OS_Window* WindowSurface::GetOSWindow()
{
    if (auto* node = dynamic_cast<ksaui::ui::OS_Window*>(GetToolkitNode(this)))
        return node;
    if (!fOwnOSWindow)
        fOwnOSWindow = std::make_shared<ksaui::ui::OS_Window>(Peek<IControlView>(this));
    return fOwnOSWindow.get();
}

IViewPort* WindowSurface::GetViewPort()
{
    // The port is made on demand and compared with the root view each time, so a resize needs no
    // call here. A new port has no old pixels to keep, hence the whole area replaces the invalid
    // region.
    const RECT wanted = ToSys(Peek<IControlView>(this)->GetLocalFrame());
    if (!fPort || LXRect{fPort->GetBounds()} != LXRect{wanted}) {
        fPort = NewPort(wanted.right, wanted.bottom, fScale);
        fInvalid = MakeRegion(wanted);
    }
    return fPort;
}

Pixels& WindowSurface::GetPixels()
{
    return PixelsOf(GetViewPort());
}

void WindowSurface::SetResolutionScale(LXReal scale)
{
    fScale = scale;
    // Dropping the port makes the next GetViewPort build one at the new scale and mark everything
    // invalid.
    fPort = nullptr;
}

void WindowSurface::Paint(HRGN region)
{
    // The port comes first, because fetching it may replace the invalid region that is copied
    // next. The copy is needed since Validate changes fInvalid itself.
    const auto port = Hold(GetViewPort());
    const ScopedRegion update = CopyRegion(region ? region : fInvalid.get());
    if (RECT box; GetRgnBox(update.get(), &box) == NULLREGION)
        return;

    // Validated before drawing, so that anything the views invalidate while they draw stays
    // pending for the next paint.
    Validate(update.get());
    Peek<IControlView>(this)->Draw(port, update.get());
}

ScopedRegion WindowSurface::ScrollPixels(const POINT& delta, const RECT& area, bool invalidate)
{
    // With an area {0, 0, 100, 100} and a delta of {0, 10}, the target is {0, 10, 100, 100}, its
    // source {0, 0, 100, 90}, and the uncovered strip {0, 0, 100, 10}. A delta larger than the
    // area copies nothing and uncovers all of it.
    RECT target = area;
    OffsetRect(&target, delta.x, delta.y);
    if (IntersectRect(&target, &target, &area))
        GetPixels().CopyFrom(GetPixels(), ToSys(LXRect{target} - LXPoint{delta}), {target.left, target.top});

    // What was waiting to be painted moves along with its pixels.
    const ScopedRegion stale = Scaled(fInvalid.get(), fScale);
    OffsetRgn(stale.get(), delta.x, delta.y);
    CombineRgn(stale.get(), stale.get(), MakeRegion(target).get(), RGN_AND);
    Invalidate(Scaled(stale.get(), 1 / fScale).get());

    ScopedRegion uncovered = MakeRegion(area);
    CombineRgn(uncovered.get(), uncovered.get(), MakeRegion(target).get(), RGN_DIFF);
    if (invalidate)
        Invalidate(Scaled(uncovered.get(), 1 / fScale).get());
    return uncovered;
}

void Window::OpenWindow()
{
    fIsOpen = true;
    The<Desktop>().BringToFront(this);
    // The check keeps a window that is opened twice from being listed twice.
    if (const auto windows = QueryApplicationService<IWindowList>(); windows && !windows->IsWindowInList(this))
        windows->WindowOpened(this);
}

void Window::CloseWindow()
{
    // Clearing the flag first makes a second call, or one from an observer of the messages below,
    // do nothing. It also stops BringToFront from putting the closing window back on the Desktop.
    if (!std::exchange(fIsOpen, false))
        return;

    // Closing may release the last other reference, and the steps below still use this object.
    const auto self = Hold(this);
    Broadcast(this, kWindowClosingMsg, IWindow::kIID, static_cast<IWindow*>(this));
    SetVisible(kHidden, /*bringToFront=*/false);
    The<Desktop>().Remove(this);
    Broadcast(this, kWindowClosedMsg, IWindow::kIID, static_cast<IWindow*>(this));
}

const InterfaceFontInfo& Window::GetFont() const
{
    return The<Theme>().FontOf(kWindowFontID);
}

const InterfaceFontInfo& Window::GetHiliteFont() const
{
    return The<Theme>().FontOf(kWindowHiliteFontID);
}

void Window::SetFrameBBox(const RECT& box)
{
    // A box {100, 50, 500, 374} puts the corner at (100, 50) and gives the content 400 by 300, as
    // the title bar takes 24. Resize applies the limits, so the frame may end up a different size
    // than asked.
    SetPosition(box.left, box.top, /*bringToFront=*/false);
    Resize(box.right - box.left, box.bottom - box.top - kTitlebarHeight);
}

RECT Window::GetFrameBBox() const
{
    RECT box = GetContentBBox();
    box.top = fPosition.y;
    return box;
}

RECT Window::GetContentBBox() const
{
    return ToSys(RootView()->GetLocalFrame() + LXPoint{fPosition} + LXPoint{0, kTitlebarHeight});
}

void Window::SetContentBBox(const RECT& box)
{
    SetFrameBBox({box.left, box.top - kTitlebarHeight, box.right, box.bottom});
}

void Window::Resize(int32 width, int32 height)
{
    // The minimum is applied last and wins if the limits cross: with a maximum of 200 and a
    // minimum of 300, any width becomes 300.
    RootView()->Resize(LXPoint(std::max(std::min(width, fLimits[kMaximumWidth]), fLimits[kMinimumWidth]),
                               std::max(std::min(height, fLimits[kMaximumHeight]), fLimits[kMinimumHeight])));
}

void Window::SetPosition(int32 x, int32 y, bool16 bringToFront)
{
    fPosition = {Saturate<int16>(x), Saturate<int16>(y)};
    if (bringToFront)
        BringToFront();
}

void Window::CenterOnScreen()
{
    // On a screen {0, 0, 1920, 1080}, a frame of 400 by 324 gets its corner at (760, 378).
    fPosition = ToSys(LXRect{The<Desktop>().screen}.Center() - LXRect{GetFrameBBox()}.Dimensions() * 0.5);
}

void Window::Zoom(ZoomState state, RECT* box)
{
    SetZoomState(state);
    if (box)
        SetFrameBBox(*box);
}

void Window::SetVisible(VisibleState state, bool16 bringToFront)
{
    if (bringToFront)
        BringToFront();
    // Only a real change is passed on, so showing a shown window doesn't tell the views again.
    if (std::exchange(fVisibleState, state) != state)
        VisibleStateChanged(state);
}

void Window::VisibleStateChanged(VisibleState state)
{
    // Keeps the window alive while its views and the key focus manager react.
    const auto self = Hold(this);
    if (state != kHidden)
        return RootView()->WindowShown();

    // The views hear first: an edit in place is discarded by hiding, but committed by a loss of key focus.
    RootView()->WindowHidden();
    QueryApplicationService<IKeyFocusManager>()->ClearKeyFocusIn(this, /*askHolder=*/false);
}

void Window::BringToFront()
{
    if (fIsOpen)
        The<Desktop>().BringToFront(this);
}

void Window::Activate()
{
    fIsActive = true;
    RootView()->WindowActivated();
}

void Window::Deactivate()
{
    fIsActive = false;
    RootView()->WindowDeactivated();
}

HRGN Window::SystemScroll(const POINT& delta, bool16 invalidate, RECT* area)
{
    WindowSurface& surface = SurfaceOf(this);
    const LXReal scale = surface.GetResolutionScale();
    // The caller works in window coordinates and the surface in real pixels: at scale 2, a delta
    // of 5 moves the pixels by 10. A null area means the whole root view.
    const RECT box = Scaled(area ? *area : RootView()->GetBBox(), scale);
    const ScopedRegion uncovered = surface.ScrollPixels(ToSys(LXPoint{delta} * scale), box, invalidate);
    // Released from its owner, so the caller has to delete the region.
    return Scaled(uncovered.get(), 1 / scale).release();
}

bool16 Window::IsOnScreen() const
{
    return LXRect{The<Desktop>().screen}.Overlaps(LXRect{GetFrameBBox()});
}

void Window::EnsureOnScreen()
{
    const LXRect screen{The<Desktop>().screen};
    LXPoint corner{fPosition};
    // The corner may go no further than the screen less the frame: on a screen 1920 wide, a window
    // 400 wide at 1800 moves to 1520.
    corner.ConstrainTo({screen.LeftTop(), screen.RightBottom() - LXRect{GetFrameBBox()}.Dimensions()});
    fPosition = ToSys(corner);
}

WindowSurface& SurfaceOf(const ILXUnknown* widget)
{
    const auto surface = QueryOwnOrEnclosing<WindowSurface>(widget);
    Require(surface, "the widget is in a window");
    // The reference holds nothing; it is good only as long as the window's boss lives.
    return *surface.Get();
}

RGB PixelAt(const ILXUnknown* widget, const LXPoint& viewPoint)
{
    WindowSurface& surface = SurfaceOf(widget);
    const LXPoint inWindow = Peek<IControlView>(widget)->GetViewOrigin() + viewPoint;
    // With a view origin of (10, 20), a point (5, 5) and scale 2, this reads the pixel (30, 50).
    const POINT pixel = ToSys(inWindow * surface.GetResolutionScale());
    return surface.GetPixels().At(pixel.x, pixel.y);
}

} // namespace standin
