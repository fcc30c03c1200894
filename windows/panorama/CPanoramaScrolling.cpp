/*
 * Moves a panorama by two routes. A jump to a position replaces the offset and invalidates the
 * view, while a scroll by a distance shifts the pixels already in the window and redraws what that
 * uncovers. Both let a subclass constrain the request first, and both stop without a message if
 * the offset would not change. The centre and edge methods only work out a position or a distance
 * and pass it to one of these routes. A positive distance lowers the offset, which brings later
 * content into view.
 */
#include "windows/panorama/CPanorama.h"

#include "platform/host/Window.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/ViewWindow.h"
#include "platform/win32/Scrolling.h"
#include "windows/panorama/PanoramaUtils.h"

#include <utility>

namespace {

/// How far from the window's origin a jump's update area may reach.
constexpr LONG kUpdateAreaLimit = 16000;

RECT UpdateAreaOf(const IControlView* view)
{
    const RECT box = view->GetBBox();
    return {std::max(box.left, -kUpdateAreaLimit), std::max(box.top, -kUpdateAreaLimit),
            std::min(box.right, kUpdateAreaLimit), std::min(box.bottom, kUpdateAreaLimit)};
}

// The caller's region is widened by the update area whether or not update is set; update only
// decides if the view is invalidated now.
void InvalidateAfterJump(IControlView* view, bool update, HRGN region)
{
    view->InvalidateTransform();
    if (!region) {
        if (update)
            view->Invalidate();
        return;
    }

    const RECT box = UpdateAreaOf(view);
    CombineRgn(region, region, MakeRegion(box).get(), RGN_OR);
    if (update) {
        const LXRect area = view->WindowToContentTransform(LXRect{box});
        view->Invalidate(&area);
    }
}

/// At such a scale only an even number of view units is a whole number of real pixels.
bool ScrollsByEvenSteps(const IControlView* view)
{
    if (view->GetWidgetID() != kLayoutViewWidgetID)
        return false;

    const float factor = VD::os_utils::GetViewScaleFactorReal(view);
    return factor > 1 && factor < 2;
}

RECT Scaled(const RECT& box, LXReal factor)
{
    return ToSys(LXMatrix::Scaling(factor, factor).Transform(LXRect{box}));
}

} // namespace

void CPanorama::ScrollViewCenterTo(const LXPoint& center, bool16 update)
{
    // For a frame 800 wide, a centre of 300 and scale 2, this is 400 - 600 = -200 view units, or
    // position -100.
    ScrollTo_neg(ToContentUnits(GetViewFrameSize() * 0.5 - LXPoint{center.x * fXScale, center.y * fYScale}),
                 update);
    // Records the centre really reached, which a constraint may have kept from the one asked for.
    fPreviousViewCenter = GetViewCenter();
}

LXPoint CPanorama::ScrollTo_neg(const LXPoint& position, bool16 update, HRGN region)
{
    return ScrollTo_(position, update, region);
}

LXPoint CPanorama::ScrollBy(const LXPoint& delta, bool16 update, HRGN region)
{
    return ScrollBy_(delta, update, region);
}

void CPanorama::ScrollViewEdgeTo(EdgeSpec edges, const LXPoint& point, bool16 update)
{
    // The point's distance from the view's left and top edges. With scale 1, offset -100 and a
    // frame of 100, a point at 250 is 150 past the left edge and 50 past the right one; scrolling
    // by that distance puts it on the edge.
    const LXPoint toNearEdges = ToContentUnits(fScrollOffset) + point;
    const LXPoint toFarEdges = toNearEdges - ToContentUnits(GetViewFrameSize());

    LXPoint delta;
    if (edges.horizontal == EdgeSpec::kLeft)
        delta.x = toNearEdges.x;
    else if (edges.horizontal == EdgeSpec::kRight)
        delta.x = toFarEdges.x;
    if (edges.vertical == EdgeSpec::kTop)
        delta.y = toNearEdges.y;
    else if (edges.vertical == EdgeSpec::kBottom)
        delta.y = toFarEdges.y;
    ScrollBy(delta, update);
}

HRGN CPanorama::SystemScroll(const POINT& delta, bool16 invalidate, const RECT* area)
{
    const InterfacePtr<IControlView> view{this};
    if (LXPoint{delta} == kZeroPoint || !view || !view->IsVisible())
        return nullptr;
    ksaui::ui::OS_Window* window = ks_utils::GetTopLevelOSView(view);
    if (!window)
        return nullptr;

    const float factor = VD::os_utils::GetViewScaleFactorReal(view);
    // Pixels move against the delta: at factor 1.5, a delta of 10 units moves them by -15.
    const auto toRealPixels = [=](LONG units) { return Saturate(-static_cast<float>(units) * factor); };
    const RECT box = Scaled(area ? *area : view->GetBBox(), factor);
    ScopedRegion uncovered = MakeRegion();
    ScrollWindowEx(window->GetPlatformWindow(), toRealPixels(delta.x), toRealPixels(delta.y), &box, &box,
                   uncovered.get(), nullptr, invalidate ? SW_INVALIDATE | SW_ERASE : 0);
    // The region is brought back to view units as its bounding box only, so after a diagonal
    // scroll the L-shaped strip grows to a full rectangle.
    if (factor != 1)
        uncovered = MakeRegion(Scaled(GetRegionBounds(uncovered.get()), 1.0 / factor));
    return uncovered.release();
}

// Answers the offset in view units, moved or not, whereas ScrollBy_ answers a distance in content
// units.
LXPoint CPanorama::ScrollTo_(const LXPoint& position, bool16 update, HRGN region)
{
    const LXPoint offset = ToOffset(ConstrainTo(position));
    if (offset == fScrollOffset)
        return fScrollOffset;

    MoveOffsetTo(offset);
    if (InterfacePtr<IControlView> view{this})
        InvalidateAfterJump(view, update, region);
    DoNotify(kScrolledToMsg, {this, ToContentUnits(offset)});
    return offset;
}

LXPoint CPanorama::ScrollBy_(const LXPoint& delta, bool16 update, HRGN region)
{
    // An observer may close the window while its pixels are still to be drawn.
    const auto window = QueryEnclosing<IWindow>(this);
    const InterfacePtr<IControlView> view{this};
    if (!view)
        return kZeroPoint;

    // The messages and the answer carry this constrained distance in content units, while the
    // offset moves by the whole pixels made from it, so the two can differ slightly.
    const PanoramaUpdateParams params{this, ConstrainBy(delta)};
    const POINT pixels = ToPixelDelta(params.point, view);
    if (LXPoint{pixels} == kZeroPoint)
        return kZeroPoint;

    // The offset moves before the pixels do, so an observer of kAboutToScrollByMsg already reads
    // the new one.
    MoveOffsetTo(fScrollOffset - LXPoint{pixels});
    const ScopedRegion uncovered = MovePixels(pixels, view, params);
    view->InvalidateTransform();
    DoNotify(kScrolledByMsg, params);
    if (update && view->IsVisible())
        view->ForceRedraw(uncovered.get(), update);
    // Overwrites what the caller's region held, unlike a jump, which adds to it.
    if (uncovered && region)
        CombineRgn(region, uncovered.get(), nullptr, RGN_COPY);
    return params.point;
}

POINT CPanorama::ToPixelDelta(const LXPoint& delta, const IControlView* view) const
{
    const bool evenOnly = ScrollsByEvenSteps(view);
    const auto toPixels = [=](LXReal distance, LXReal scale) {
        const int32 pixels = Saturate(distance * scale + (RealLess(0, distance) ? 0.5 : -0.5));
        // An odd count goes up by one, so 3 becomes 4, -3 becomes -2 and -1 becomes 0. At factor
        // 1.5, 3 units would be 4.5 real pixels, but 4 are 6.
        return evenOnly && pixels % 2 != 0 ? Saturate(pixels + 1.0) : pixels;
    };
    return {toPixels(delta.x, fXScale), toPixels(delta.y, fYScale)};
}

/// Answers what is left to be drawn.
ScopedRegion CPanorama::MovePixels(const POINT& delta, const IControlView* view,
                                   const PanoramaUpdateParams& params)
{
    if (!view->IsVisible())
        return nullptr;

    const RECT box = view->GetBBox();
    // A distance such as 40000 does not fit in 16 bits. No pixels are moved then and no
    // kAboutToScrollByMsg is sent; the whole box is answered as still to be drawn.
    if (!std::in_range<int16>(delta.x) || !std::in_range<int16>(delta.y))
        return MakeRegion(box);

    DoNotify(kAboutToScrollByMsg, params);
    return ScopedRegion{SystemScroll(delta, /*invalidate=*/false, &box)};
}
