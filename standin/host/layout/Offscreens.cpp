/*
 * Gives a view up to two offscreen ports and copies pixels between them and the window. A query
 * makes the port or renews it when size or resolution differ from the window's. Once something is
 * drawn, SetHeldView marks the first port as holding the view's picture and notes the origin, from
 * which FollowScroll later works out how far to shift it. Renewing the first port ends that state,
 * as the new one has no picture.
 */
#include "standin/host/layout/Offscreens.h"

#include "platform/host/layout/DrawingHooks.h"
#include "standin/graphics/Port.h"
#include "standin/host/Holder.h"
#include "standin/host/Host.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/Window.h"
#include "standin/win32/DrawingObjects.h"

namespace standin {

namespace {

/// Both ports have the same resolution. The clip, which may be null, is in the target's coordinates.
void CopyPixels(const ILXUnknown* source, const RECT& from, const ILXUnknown* target, const RECT& to, HRGN clip)
{
    const LXReal scale = As<Port>(target)->GetResolutionScale();
    const LXMatrix toPixels = LXMatrix::Scaling(scale, scale);
    // This leads from the target back to the source: with from.left 10 and to.left 30 it is -20,
    // so a part at 35 is read from 15. Only the corner of from counts; to sets the size.
    const LXPoint back(from.left - to.left, from.top - to.top);
    for (RECT part : clip ? RectsOf(clip) : std::vector{to}) {
        if (!IntersectRect(&part, &part, &to))
            continue;
        const RECT place = ToSys(toPixels.Transform(LXRect{part}));
        PixelsOf(target).CopyFrom(PixelsOf(source), ToSys(toPixels.Transform(LXRect{part} + back)),
                                  {place.left, place.top});
    }
}

class Offscreen final : public CLXUnknown<IKSOffscreenPortData>, public IPortObject {
public:
    using CLXUnknown::CLXUnknown;

    IPortObject* GetPortObject() override { return this; }

    void CopyTo(IPortObject* target, const RECT& from, const RECT& to, const LXMatrix& matrix, HRGN clip,
                TransferMode, const char*, int32) const override
    {
        Require(matrix.IsIdentity(), "offscreens are copied as they are");
        // The cast is unchecked, so the target must be an Offscreen as well.
        CopyPixels(this, from, static_cast<Offscreen*>(target), to, clip);
    }
};

// The reference is weak, so an offscreen does not keep the window's port alive.
class OffscreenPortLink : public CLXUnknown<IOffscreenPortLink> {
public:
    OffscreenPortLink(ILXUnknown* boss, IViewPort* represented) : CLXUnknown(boss), fRepresented(represented) {}

    IViewPort* GetRepresentedViewPort() const override { return fRepresented.Get(); }

private:
    WeakPtr<IViewPort> fRepresented;
};

} // namespace

void ViewOffscreens::FollowScroll()
{
    const IViewPort* picture = FindPicture();
    // Leaving fOrigin as it was does no harm, since SetHeldView sets it afresh with the next
    // picture.
    if (!picture)
        return;

    const IControlView* view = GetHeldView();
    const LXPoint origin = view->ContentToWindowTransform(kZeroPoint);
    // If the origin goes from y 100 to 130, the shift is 30. A visible box from 0 to 400 then
    // lands at 30 to 430, and the strip from 0 to 30 is left to be drawn again.
    const POINT shift = ToSys(origin - std::exchange(fOrigin, origin) + LXPoint{0.5, 0.5});
    const RECT from = VisibleBoxOf(view);
    const RECT to = ToSys(LXRect{from} + LXPoint{shift});
    CopyPixels(picture, from, picture, to, /*clip=*/nullptr);

    const ScopedRegion uncovered = MakeRegion(from);
    CombineRgn(uncovered.get(), uncovered.get(), MakeRegion(to).get(), RGN_DIFF);
    SurfaceOf(view).Invalidate(uncovered.get());
}

void ViewOffscreens::SetHeldView(IControlView* view)
{
    fHeldView = view;
    if (view)
        fOrigin = view->ContentToWindowTransform(kZeroPoint);
}

InterfacePtr<IKSOffscreenPortData> ViewOffscreens::QueryFirstOffscreen(IGraphicsContext*)
{
    if (available < 1)
        return nullptr;
    if (RenewIfUnfit(fFirst))
        fHeldView = nullptr;
    return fFirst;
}

InterfacePtr<IKSOffscreenPortData> ViewOffscreens::QuerySecondOffscreen(IGraphicsContext*)
{
    if (available < 2)
        return nullptr;
    // No picture is tracked for the second offscreen, so fHeldView stays as it is.
    RenewIfUnfit(fSecond);
    return fSecond;
}

bool ViewOffscreens::RenewIfUnfit(InterfacePtr<IKSOffscreenPortData>& offscreen) const
{
    WindowSurface& window = SurfaceOf(this);
    const RECT size = window.GetViewPort()->GetBounds();
    // Any difference counts, so a smaller window renews the port too, and so does a new resolution
    // at the same size.
    if (offscreen && LXRect{Peek<IViewPort>(offscreen)->GetBounds()} == LXRect{size} &&
        As<Port>(offscreen)->GetResolutionScale() == window.GetResolutionScale())
        return false;

    const auto port = NewPort(size.right, size.bottom, window.GetResolutionScale());
    Put<OffscreenPortLink>(port, IOffscreenPortLink::kIID, window.GetViewPort());
    Put<Holder<IPortDataBaseBinding>>(port);
    Put<Holder<IPortDocumentBinding>>(port);
    offscreen = Hold<IKSOffscreenPortData>(Put<Offscreen>(port));
    return true;
}

void WidgetUtils::CopyToView(IControlView* view, const RECT& to, const IPortObject* source, const RECT& from,
                             const LXMatrix& matrix, HRGN clip)
{
    Require(matrix.IsIdentity(), "offscreens are copied as they are");
    // Only what lies both in the view's draw region and in the clip, if there is one, is copied.
    const ScopedRegion shown = GetDrawRegion(view);
    if (clip)
        CombineRgn(shown.get(), shown.get(), clip, RGN_AND);
    CopyPixels(static_cast<const Offscreen*>(source), from, SurfaceOf(view).GetViewPort(), to, shown.get());
    if (auto* offscreens = As<ViewOffscreens>(view))
        ++offscreens->blitCount;
}

} // namespace standin
