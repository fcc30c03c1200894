/*
 * Gives control views their common behaviour: frame, visibility, enabling, painting requests and
 * news from the window. A frame is relative to the parent view, so window positions are found by
 * walking up the parents, and visibility and enabling also depend on the whole chain above. News
 * from the window travels down through the children. Observers are attached when a view really
 * comes to show in a window and detached when it stops, with fShowing keeping the two in pairs.
 */
#include "platform/host/ControlData.h"
#include "platform/host/Panorama.h"
#include "platform/host/Stream.h"
#include "platform/host/Subject.h"
#include "platform/host/Window.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Views.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/Window.h"

using standin::WindowSurface;

namespace {

void TellChildren(const IControlView* view, void (IControlView::*news)())
{
    for (const auto& child : ChildrenOf(view))
        (child.Get()->*news)();
}

void XferRect(ILXStream* stream, LXRect& rect)
{
    // The order of the edges is part of the stored format.
    for (LXReal* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom})
        stream->XferReal(*edge);
}

} // namespace

void AbstractControlView::Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID)
{
    // Announces the change while the old values are still in place.
    PreDirty();
    fWidgetID = id;
    fFrame = frame;
    fRsrcID = rsrcID;
}

void AbstractControlView::DoPostCreate()
{
    TellChildren(this, &IControlView::DoPostCreate);
}

void AbstractControlView::DoAutoAttach()
{
    if (InterfacePtr<IObserver> observer{this})
        observer->AutoAttach();
    if (InterfacePtr<IControlViewObservers> others{this})
        others->OnDoAutoAttach(this);
}

void AbstractControlView::DoAutoDetach()
{
    if (InterfacePtr<IObserver> observer{this})
        observer->AutoDetach();
    if (InterfacePtr<IControlViewObservers> others{this})
        others->OnDoAutoDetach(this);
}

void AbstractControlView::SetRsrcID(RsrcID id)
{
    SetPersistent(fRsrcID, id);
    Invalidate();
}

void AbstractControlView::Show(bool16 show)
{
    if (!show)
        return Hide();
    if (fVisible)
        return;

    // The flag is set first because Invalidate and WindowShown both ask IsVisible and would
    // otherwise return without doing anything.
    SetPersistent<bool16>(fVisible, true);
    Invalidate();
    WindowShown();
}

void AbstractControlView::Hide()
{
    if (!fVisible)
        return;

    // Here the area is invalidated before the flag is cleared, since a hidden view no longer
    // invalidates anything.
    Invalidate();
    SetPersistent<bool16>(fVisible, false);
    WindowHidden();
}

bool16 AbstractControlView::IsVisible(bool16 mustBeInWindow) const
{
    if (!fVisible)
        return false;
    // One hidden view hides all that is below it. Only the topmost view asks for a window, and
    // without one it still counts as visible unless mustBeInWindow is set.
    if (const auto parent = QueryEnclosing<IControlView>(this))
        return parent->IsVisible(mustBeInWindow);

    const InterfacePtr<IWindow> window{this};
    return !mustBeInWindow || (window && window->IsVisible());
}

void AbstractControlView::Enable(bool16 enable, bool16 invalidate)
{
    SetEnableState(enable, invalidate);
}

void AbstractControlView::Disable(bool16 invalidate)
{
    SetEnableState(false, invalidate);
}

bool16 AbstractControlView::IsEnabled() const
{
    const auto parent = QueryEnclosing<IControlView>(this);
    // A view below a disabled parent answers false, though its own flag stays set and counts again
    // once the parent is enabled.
    return fEnabled && (!parent || parent->IsEnabled());
}

void AbstractControlView::Hilite(bool16 hilite)
{
    // The highlight is passing state: it is changed without SetPersistent and is not streamed by
    // ReadWrite.
    if (std::exchange(fHilited, hilite) != hilite)
        Invalidate();
}

void AbstractControlView::SetFrame(const LXRect& frame, bool16 invalidate)
{
    if (frame == fFrame)
        return;

    // Only a change of size concerns the children. Their frames are relative to this view, so a
    // mere move carries them along.
    const LXPoint growth = frame.Dimensions() - fFrame.Dimensions();
    // Invalidated here for the old place and again below for the new one; without the first call
    // the old image would remain.
    if (invalidate)
        Invalidate();
    SetPersistent(fFrame, frame);
    if (growth != kZeroPoint) {
        for (const auto& child : ChildrenOf(this))
            child->AdaptToParentsSize(growth);
    }
    if (invalidate)
        Invalidate();
}

void AbstractControlView::MoveTo(const LXPoint& leftTop)
{
    SetFrame({leftTop, leftTop + fFrame.Dimensions()});
}

void AbstractControlView::Resize(const LXPoint& size, bool16 invalidate)
{
    SetFrame({fFrame.LeftTop(), fFrame.LeftTop() + size}, invalidate);
}

void AbstractControlView::AdaptToParentsSize(const LXPoint& delta)
{
    // Bound to the far edge alone it moves; bound to both it stretches.
    LXPoint move;
    LXPoint growth;
    // With a delta of 10, a child at left 50 that is 30 wide goes to 60 if bound right alone, and
    // asks for a width of 40 if bound to both sides. Bound left alone, or to neither side, it
    // stays.
    if (fBinding & kBindRight)
        (fBinding & kBindLeft ? growth : move).x = delta.x;
    if (fBinding & kBindBottom)
        (fBinding & kBindTop ? growth : move).y = delta.y;

    // Both steps can apply, as when a child moves sideways and stretches downwards. Resize starts
    // from the left top that MoveTo has just set, so neither undoes the other.
    if (move != kZeroPoint)
        MoveTo(fFrame.LeftTop() + move);
    if (growth != kZeroPoint)
        Resize(ConstrainDimensions(fFrame.Dimensions() + growth));
}

RECT AbstractControlView::GetBBox() const
{
    return ToSys(GetLocalFrame() + GetViewOrigin());
}

bool16 AbstractControlView::HitTest(const POINT& windowPoint) const
{
    const RECT box = GetBBox();
    return PtInRect(&box, windowPoint);
}

void AbstractControlView::Invalidate(const LXRect* area)
{
    const auto surface = QueryOwnOrEnclosing<WindowSurface>(this);
    if (!surface || !IsVisible())
        return;

    RECT box = standin::VisibleBoxOf(this);
    if (area) {
        // The area is in content coordinates, so it takes the panorama into account, and it can
        // only narrow the visible box.
        const RECT wanted = ToSys(ContentToWindowTransform(*area));
        IntersectRect(&box, &box, &wanted);
    }
    surface->Invalidate(MakeRegion(box).get());
}

void AbstractControlView::ForceRedraw(HRGN region, bool16 onlyIfVisible)
{
    const auto surface = QueryOwnOrEnclosing<WindowSurface>(this);
    if (surface && (!onlyIfVisible || IsVisible(/*mustBeInWindow=*/true)))
        surface->Paint(region);
}

LXMatrix AbstractControlView::GetContentToWindowMatrix() const
{
    LXMatrix matrix = LXMatrix::Translation(GetViewOrigin());
    if (InterfacePtr<IPanorama> panorama{this})
        panorama->UpdatePanoramaTransform(matrix);
    return matrix;
}

LXPoint AbstractControlView::GetViewOrigin() const
{
    const auto parent = QueryEnclosing<IControlView>(this);
    // A frame at (10, 20) in a parent whose origin is (100, 50) gives (110, 70).
    return parent ? parent->GetViewOrigin() + fFrame.LeftTop() : fFrame.LeftTop();
}

LXPoint AbstractControlView::GetWindowOrigin() const
{
    const auto window = QueryOwnOrEnclosing<IWindow>(this);
    return window ? LXRect{window->GetContentBBox()}.LeftTop() : kZeroPoint;
}

void AbstractControlView::WindowActivated()
{
    TellChildren(this, &IControlView::WindowActivated);
}

void AbstractControlView::WindowDeactivated()
{
    TellChildren(this, &IControlView::WindowDeactivated);
}

void AbstractControlView::WindowShown()
{
    // The news can come from Show as well as from above, and only the first attaches the
    // observers. A child that is itself hidden also stops here, and waits for its own Show.
    if (fShowing || !IsVisible(/*mustBeInWindow=*/true))
        return;

    fShowing = true;
    TellChildren(this, &IControlView::WindowShown);
    DoAutoAttach();
}

void AbstractControlView::WindowHidden()
{
    // Visibility is not asked, because Hide has already cleared the flag by now. A view that never
    // showed has nothing to detach.
    if (!std::exchange(fShowing, false))
        return;

    // The reverse of WindowShown: this view detaches before its children do.
    DoAutoDetach();
    TellChildren(this, &IControlView::WindowHidden);
}

void AbstractControlView::WindowClosed()
{
    TellChildren(this, &IControlView::WindowClosed);
}

void AbstractControlView::WindowChanged()
{
    TellChildren(this, &IControlView::WindowChanged);
}

void AbstractControlView::ParentPurged()
{
    TellChildren(this, &IControlView::ParentPurged);
}

void AbstractControlView::ReadWrite(ILXStream* stream, ImplementationID)
{
    // The same calls serve reading and writing, so their order is the stored format. fHilited and
    // fShowing are left out.
    stream->XferID(fWidgetID);
    stream->XferID(fRsrcPluginID);
    stream->XferUInt32(fRsrcID);
    stream->XferInt16(fBinding);
    XferRect(stream, fFrame);
    stream->XferBool(fVisible);
    stream->XferBool(fEnabled);
}

void AbstractControlView::DrawChildren(IViewPort* viewPort, HRGN updateRegion)
{
    for (const auto& child : ChildrenOf(this)) {
        const RECT box = child->GetBBox();
        // The child's own flag is enough here, as its parent is being drawn. A null region draws
        // each visible child.
        if (child->GetVisibleState() && (!updateRegion || RectInRegion(updateRegion, &box)))
            child->Draw(viewPort, updateRegion);
    }
}

void AbstractControlView::SetEnableState(bool16 enable, bool16 invalidate)
{
    if (enable == fEnabled)
        return;

    SetPersistent(fEnabled, enable);
    if (invalidate)
        Invalidate();
}
