/*
 * Keeps two scroll bars and a panorama in step. A bar's change reaches the observer, which has the
 * panorama scrolled by the matching distance; the panorama's own messages come back through the
 * same observer and set the bars. The bars are silenced while they are set, which keeps the two
 * directions from feeding each other. Bar values are converted by proportion: the bar's travel,
 * its range less its page size, stands for the distance that the view's corner can move over the
 * content.
 */
#include "windows/panorama/ScrollBarPanoramaSync.h"

#include "platform/host/ControlData.h"
#include "platform/host/Silenced.h"
#include "platform/host/Window.h"
#include "platform/host/documents/Presentations.h"
#include "platform/toolkit/IControlView.h"

namespace {

constexpr int32 kBarMaximum = 32767;
/// The farthest, in view units, that a panorama scrolls by moving pixels.
constexpr LXReal kLongestScroll = 32767;

// Subtracts as reals, so that extreme limits can't overflow an integer.
LXReal FullRangeOf(const ICounterControlData* bar)
{
    return LXReal(bar->GetMaximum()) - bar->GetMinimum();
}

/// How far the bar's value can move; 0 without a bar.
LXReal TravelOf(const ICounterControlData* bar)
{
    return bar ? FullRangeOf(bar) - bar->GetPageSize() : 0;
}

// With 1000 units of room and a travel of 30000, a distance of 250 becomes 7500. Without room or
// without a bar the result is 0.
int32 ToBarUnits(const ICounterControlData* bar, LXReal distance, LXReal room)
{
    return RealLess(0, room) ? Saturate(distance / room * TravelOf(bar)) : 0;
}

// The reverse of ToBarUnits: with the same room and travel, 7500 becomes 250. The check on the
// travel also avoids a division by zero.
LXReal ToContentUnits(const ICounterControlData* bar, int32 distance, LXReal room)
{
    return TravelOf(bar) > 0 ? room / TravelOf(bar) * distance : 0;
}

void SetBar(ICounterControlData* bar, int32 value, LXReal pageExtent, LXReal contentExtent)
{
    if (!HasInterface(bar, ISubject::kIID))
        return;

    const Silenced silenced{bar};
    const LXReal full = FullRangeOf(bar);
    // The page fills the same share of the bar as the view does of the content: 100 of 700 on a
    // range of 32767 gives 4681. Content no larger than one unit gets a full page, which leaves no
    // travel.
    const int32 page =
        Saturate(RealLess(1, contentExtent) ? std::min(pageExtent * full / contentExtent, full) : full);
    // The value stops one page short of the maximum, here at 32767 - 4681 = 28086.
    const int32 lastValue = Saturate(LXReal(bar->GetMaximum()) - page);
    bar->SetPageSize(page);
    bar->SetValue(std::max(std::min(value, lastValue), bar->GetMinimum()));
}

void EnableBar(const ICounterControlData* bar, LXReal room)
{
    const InterfacePtr<IControlView> view{bar};
    const bool canScroll = RealLess(0, room);
    if (!view || canScroll == bool(view->GetEnableState()))
        return;

    if (canScroll)
        view->Enable();
    else
        view->Disable();
}

/// The position, on one axis, for a corner that is to lie between first and last.
LXReal ClampPosition(LXReal position, LXReal first, LXReal last)
{
    // A position is the negated corner, hence the minus signs. With a last corner of 500, a
    // position of -620 comes back as -500.
    if (RealLess(-position, first))
        return 0;
    return RealLess(last, -position) ? -last : position;
}

/// The position, on one axis, that shows a content point in the middle of the view. It is worked out in view
/// units, as ScrollViewCenterTo does, so that both come to the same pixel.
LXReal CenterPosition(LXReal point, LXReal viewExtent, LXReal scale)
{
    return (viewExtent * 0.5 - scale * point) / scale;
}

LXPoint FrameSizeOf(const IPanorama* panorama)
{
    const InterfacePtr<IControlView> view{panorama};
    return view ? view->GetFrame().Dimensions() : kZeroPoint;
}

} // namespace

// A call with the panorama already in use changes nothing, not even the bars or the clamping.
void ScrollBarPanoramaSync::Init(IControlView* horizontalBar, IControlView* verticalBar, IPanorama* panorama,
                                 bool16 clampToBounds)
{
    if (panorama == fPanorama)
        return;

    StopObserving(fPanorama, IPanorama::kIID);
    // The window is found through the old panorama, so this must come before fPanorama is
    // replaced.
    StopObserving(QueryEnclosing<IWindow>(fPanorama), IWindow::kIID);
    ReplaceBar(fScrollBarX, horizontalBar);
    ReplaceBar(fScrollBarY, verticalBar);
    fPanorama = panorama;
    fClampToBounds = clampToBounds;
    for (ICounterControlData* bar : {fScrollBarX, fScrollBarY}) {
        if (bar) {
            bar->SetMinimum(0);
            bar->SetMaximum(kBarMaximum);
        }
    }
    if (!panorama)
        return;

    Observe(panorama, IPanorama::kIID);
    Observe(QueryEnclosing<IWindow>(panorama), IWindow::kIID);
    Observe(horizontalBar, ICounterControlData::kIID);
    Observe(verticalBar, ICounterControlData::kIID);
    SizeChanged();
    UpdateScrollBars();
}

// Gives the bars the panorama's line and page steps in bar units, then corrects the position for
// the new size. It does not set the bars' values, so callers follow it with UpdateScrollBars.
void ScrollBarPanoramaSync::SizeChanged()
{
    if (!fPanorama)
        return;

    const BarValues line = PanoramaDeltaToScrollBar(fPanorama->GetPanoramaDelta());
    if (fScrollBarX)
        fScrollBarX->SetIncrement(line.x);
    if (fScrollBarY)
        fScrollBarY->SetIncrement(line.y);

    const BarValues page = PanoramaDeltaToScrollBar(fPanorama->GetPanoramaDeltaMultiple());
    if (fScrollBarX)
        fScrollBarX->SetIncrementMultiple(page.x);
    if (fScrollBarY)
        fScrollBarY->SetIncrementMultiple(page.y);

    AdjustPanorama();
}

void ScrollBarPanoramaSync::UpdateScrollBars()
{
    // During a chunked scroll each step announces itself; the bars wait for the last step.
    if (!fPanorama || fInChunkedScroll)
        return;

    // The negated position is the content point at the view's top-left corner.
    const BarValues values = PanoramaOffsetToScrollBar(-fPanorama->GetScrollOffset_neg());
    const LXPoint page = fPanorama->GetPanoramaDeltaMultiple();
    const LXRect content = fPanorama->GetBounds();
    SetBar(fScrollBarX, values.x, page.x, content.Width());
    SetBar(fScrollBarY, values.y, page.y, content.Height());
    EnableScrollBars();
}

void ScrollBarPanoramaSync::UpdatePanorama(bool16 vertical, int32 delta)
{
    // A vertical move without a vertical bar is taken as one of the horizontal bar.
    const bool alongY = vertical && fScrollBarY;
    const ICounterControlData* bar = alongY ? fScrollBarY : fScrollBarX;
    if (!fPanorama || TravelOf(bar) <= 0)
        return;

    const LXRect range = GetPanoramaBounds();
    const LXReal exact = ToContentUnits(bar, delta, alongY ? range.Height() : range.Width());
    // Moves at least one content unit in the direction asked for: with 1000 units of room on a
    // travel of 30000, one bar unit is only 0.03. A delta of 0 would count as backwards, so the
    // observer filters it out.
    const LXReal distance = delta > 0 ? std::max(1.0, exact, RealLess) : std::min(-1.0, exact, RealLess);
    if (alongY)
        ScrollAlong({0, 1}, distance, fPanorama->GetYScaleFactor());
    else
        ScrollAlong({1, 0}, distance, fPanorama->GetXScaleFactor());
}

void ScrollBarPanoramaSync::ReplaceBar(ICounterControlData*& bar, const IControlView* replacement)
{
    // Null keeps the earlier bar and leaves it observed.
    if (!replacement)
        return;

    StopObserving(bar, ICounterControlData::kIID);
    bar = Peek<ICounterControlData>(replacement);
}

void ScrollBarPanoramaSync::Observe(const ILXUnknown* object, LXIID protocol)
{
    const InterfacePtr<IObserver> observer{this};
    // The check for an existing attachment means that observing the same object again does not
    // attach twice.
    if (InterfacePtr<ISubject> subject{object}; subject && observer && !subject->IsAttached(observer, protocol))
        subject->AttachObserver(observer, protocol);
}

void ScrollBarPanoramaSync::StopObserving(const ILXUnknown* object, LXIID protocol)
{
    const InterfacePtr<IObserver> observer{this};
    if (InterfacePtr<ISubject> subject{object}; subject && observer && subject->IsAttached(observer, protocol))
        subject->DetachObserver(observer, protocol);
}

void ScrollBarPanoramaSync::AdjustPanorama()
{
    const LXPoint position = fClampToBounds ? ClampedPosition() : CenteredPosition();
    if (position == fPanorama->GetScrollOffset_neg())
        return;

    // The panorama is silenced, so no message brings the bars up to date after this move. Only the
    // clamping case asks for a redraw.
    const Silenced silenced{fPanorama};
    fPanorama->ScrollTo_neg(position, /*update=*/fClampToBounds != 0);
}

LXPoint ScrollBarPanoramaSync::ClampedPosition() const
{
    const LXPoint position = fPanorama->GetScrollOffset_neg();
    const LXRect range = GetPanoramaBounds();
    return {ClampPosition(position.x, range.left, range.right),
            ClampPosition(position.y, range.top, range.bottom)};
}

// Centres only an axis that has no room to scroll, and leaves the position on the other as it is.
// For a view of 800, a centre of 100 and scale 2, the position is (400 - 200) / 2 = 100.
LXPoint ScrollBarPanoramaSync::CenteredPosition() const
{
    LXPoint position = fPanorama->GetScrollOffset_neg();
    const LXPoint center = fPanorama->GetCentralBounds().Center();
    const LXPoint size = FrameSizeOf(fPanorama);
    const LXRect range = GetPanoramaBounds();
    if (!RealLess(0, range.Width()))
        position.x = CenterPosition(center.x, size.x, fPanorama->GetXScaleFactor());
    if (!RealLess(0, range.Height()))
        position.y = CenterPosition(center.y, size.y, fPanorama->GetYScaleFactor());
    return position;
}

void ScrollBarPanoramaSync::EnableScrollBars()
{
    // A document window that has disabled its view has the say over its bars too.
    const InterfacePtr<IControlView> view{fPanorama};
    if (QueryEnclosing<IDocumentPresentation>(view) && !view->IsEnabled())
        return;

    const LXRect range = GetPanoramaBounds();
    EnableBar(fScrollBarX, range.Width());
    EnableBar(fScrollBarY, range.Height());
}

void ScrollBarPanoramaSync::ScrollAlong(const LXPoint& direction, LXReal distance, LXReal scale)
{
    // No offset lies farther away than this, which also bounds the number of chunks.
    const LXReal reach = std::numeric_limits<uint32>::max() / std::abs(scale);
    const LXReal chunk = std::copysign(kLongestScroll / scale, distance);
    distance = std::clamp(distance, -reach, reach);

    // At scale 1, a distance of 70000 goes as 32767, 32767 and a last step of 4466. A distance
    // within one chunk skips the loop.
    while (RealLess(std::abs(chunk), std::abs(distance))) {
        fInChunkedScroll = true;
        fPanorama->ScrollBy(direction * chunk, /*update=*/false);
        distance -= chunk;
    }
    // The last step draws only the strip that it uncovers, but the chunks have uncovered everything.
    if (InterfacePtr<IControlView> view{fPanorama}; std::exchange(fInChunkedScroll, false) && view)
        view->Invalidate();
    fPanorama->ScrollBy(direction * distance);
}

// The range in which the view's top-left corner may lie, not the bounds of the content. Content
// 1000 wide in a view of 800 at scale 2 leaves 1000 - 400 = 600. Room of less than one unit counts
// as none.
LXRect ScrollBarPanoramaSync::GetPanoramaBounds() const
{
    const LXRect content = fPanorama->GetBounds();
    const LXPoint room = content.Dimensions() - GetViewSizeInContent();
    const auto usable = [](LXReal extent) { return RealLess(extent, 1) ? 0 : extent; };
    return {content.LeftTop(), content.LeftTop() + LXPoint{usable(room.x), usable(room.y)}};
}

LXPoint ScrollBarPanoramaSync::GetViewSizeInContent() const
{
    const LXPoint size = FrameSizeOf(fPanorama);
    return {size.x / fPanorama->GetXScaleFactor(), size.y / fPanorama->GetYScaleFactor()};
}

auto ScrollBarPanoramaSync::PanoramaOffsetToScrollBar(const LXPoint& topLeft) const -> BarValues
{
    return PanoramaDeltaToScrollBar(topLeft - GetPanoramaBounds().LeftTop());
}

auto ScrollBarPanoramaSync::PanoramaDeltaToScrollBar(const LXPoint& delta) const -> BarValues
{
    const LXRect range = GetPanoramaBounds();
    return {ToBarUnits(fScrollBarX, delta.x, range.Width()), ToBarUnits(fScrollBarY, delta.y, range.Height())};
}

// With a range that starts at -100 and is 600 wide, and a travel of 30000, the value 15000 gives
// -100 + 300 = 200. An axis without a bar gives 0.
LXPoint ScrollBarPanoramaSync::ScrollBarOffsetToPanorama(BarValues values) const
{
    const LXRect range = GetPanoramaBounds();
    return {fScrollBarX ? range.left + ToContentUnits(fScrollBarX, values.x, range.Width()) : 0,
            fScrollBarY ? range.top + ToContentUnits(fScrollBarY, values.y, range.Height()) : 0};
}

void ScrollBarPanoramaSyncObserver::Update(const ClassID& change, ISubject*, const LXIID&, void* changedBy)
{
    const InterfacePtr<IScrollBarPanoramaSync> sync{this};
    if (!sync)
        return;

    if (change == kCounterChangedMsg) {
        const auto* move = static_cast<const CounterControlUpdateParams*>(changedBy);
        // Subtracts as reals and then saturates, since the difference of two 32-bit values may not
        // fit in one.
        if (move && move->newValue != move->oldValue)
            sync->UpdatePanorama(move->vertical, Saturate(LXReal(move->newValue) - move->oldValue));
    } else if (change == kScrolledToMsg || change == kScrolledByMsg) {
        sync->UpdateScrollBars();
    } else if (change == kScaledToMsg || change == kScaleByMsg) {
        // SizeChanged comes first because it may move the panorama silently; the bars are then set
        // from the corrected position.
        sync->SizeChanged();
        sync->UpdateScrollBars();
    }
}
