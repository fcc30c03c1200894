/*
 * Draws a scroll bar and turns presses and drags into values of its ICounterControlData. Drawing
 * and event handling share Bar, which measures along the longer side, so one set of formulas
 * serves both directions. Along that side lie an arrow, the track and another arrow; the thumb's
 * length stands for the page and its start for the value. Bar stores no measurements, so a changed
 * value shows in the next call.
 */
#include "standin/toolkit/ScrollBar.h"

#include "platform/host/ControlData.h"
#include "platform/toolkit/Inkrig.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"

namespace standin {

namespace {

/// A scroll bar as it stands now, measured along its own axis.
class Bar {
public:
    explicit Bar(const ILXUnknown* widget) : fView(widget), fCounter(widget) {}

    LXReal Along(const LXPoint& point) const { return IsVertical() ? point.y : point.x; }
    LXPoint PointAt(LXReal along, LXReal across) const
    {
        return IsVertical() ? LXPoint{across, along} : LXPoint{along, across};
    }

    LXReal Length() const { return std::max(Size().x, Size().y); }
    /// Also the length of an arrow.
    LXReal Thickness() const { return std::min(Size().x, Size().y); }

    LXReal ThumbLength() const
    {
        // With a track of 200, values from 0 to 100 and a page of 25, the thumb is 50 long. It is
        // at least as long as the bar is thick, unless the track is shorter, and fills the track
        // when there is no span.
        const LXReal share = Span() > 0 ? fCounter->GetPageSize() / Span() : 1;
        return std::min(std::max(std::round(TrackLength() * share), Thickness()), TrackLength());
    }

    LXReal ThumbStart() const
    {
        // In the same bar, 15 thick, the thumb has 150 to travel for a range of 75, so the value
        // 30 puts its start at 15 + 60 = 75. If the page covers the whole span, the thumb stays at
        // the start.
        const LXReal share = Range() > 0 ? (Value() - fCounter->GetMinimum()) / Range() : 0;
        return Thickness() + std::round(Travel() * std::min(share, 1.0));
    }

    void MoveThumbTo(LXReal start) const
    {
        // The inverse of ThumbStart: a start of 75 gives 75 * 60 / 150 = 30. A thumb that fills
        // the track has no travel to divide by, so the value stays.
        if (Travel() > 0)
            SetValue(fCounter->GetMinimum() + std::round(Range() * (start - Thickness()) / Travel()));
    }

    /// A press beside the thumb.
    void StepToward(LXReal place) const
    {
        const bool isOnArrow = place < Thickness() || place >= Length() - Thickness();
        const LXReal step = isOnArrow ? fCounter->GetIncrement() : fCounter->GetIncrementMultiple();
        SetValue(Value() + (place < ThumbStart() ? -step : step));
    }

private:
    LXPoint Size() const { return fView->GetFrame().Dimensions(); }
    bool IsVertical() const { return Size().y > Size().x; }
    LXReal TrackLength() const { return std::max(Length() - 2 * Thickness(), 0.0); }
    LXReal Travel() const { return TrackLength() - ThumbLength(); }

    LXReal Value() const { return fCounter->GetValue(); }
    LXReal Span() const { return LXReal(fCounter->GetMaximum()) - fCounter->GetMinimum(); }
    LXReal Range() const { return Span() - fCounter->GetPageSize(); }
    void SetValue(LXReal value) const
    {
        // The top is the maximum less a page, here 75, so that the last page ends at the maximum.
        fCounter->SetValue(Saturate(std::min(value, fCounter->GetMinimum() + Range())));
    }

    InterfacePtr<IControlView> fView;
    InterfacePtr<ICounterControlData> fCounter;
};

} // namespace

LXRect ThumbOf(const IControlView* scrollBar)
{
    const Bar bar{scrollBar};
    return {bar.PointAt(bar.ThumbStart(), 0),
            bar.PointAt(bar.ThumbStart() + bar.ThumbLength(), bar.Thickness())};
}

void ScrollBarView::KS_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    const Bar bar{this};
    const LXReal middle = bar.Thickness() / 2;
    ksaui::inkrig::PathP arrows;
    for (const LXReal side : {-3.5, 3.5}) {
        // Each pass adds one stroke of both arrows, drawn from the tip, which points to the bar's
        // nearer end.
        arrows.AddLine(bar.PointAt(middle - 2, middle), bar.PointAt(middle + 2, middle + side));
        arrows.AddLine(bar.PointAt(bar.Length() - middle + 2, middle),
                       bar.PointAt(bar.Length() - middle - 2, middle + side));
    }
    canvas->FillRect(ColorOf(kButtonFillColor), GetLocalFrame());
    canvas->StrokePath({ColorOf(IsEnabled() ? kControlColor : kDisabledControlColor), 1.5}, arrows);
    if (!IsEnabled())
        return;

    LXRect thumb = ThumbOf(this);
    // Insets the thumb by 3 across the bar and by nothing along it, so the drawn length still
    // matches the box that presses are tested against.
    thumb.Inset(bar.PointAt(0, 3).x, bar.PointAt(0, 3).y);
    canvas->FillRect(ColorOf(kPanelBorderColor), thumb);
}

bool16 ScrollBarEH::BaseHandlePointerEvent(IEvent* event)
{
    const Bar bar{this};
    const LXReal place = bar.Along(Peek<IControlView>(this)->GlobalToView(LXPoint{event->GetGlobalPoint()}));
    if (IsPress(event)) {
        // Keeping the grip stops the thumb from jumping: taken 10 into the thumb, it starts at 75
        // when the pointer is at 85.
        if (const LXReal grip = place - bar.ThumbStart(); grip >= 0 && grip < bar.ThumbLength())
            fGrip = grip;
        else
            bar.StepToward(place);
        return true;
    }
    // A press beside the thumb takes no grip, so the drag after it is not handled here.
    if (!fGrip)
        return false;

    if (event->GetType() == IEvent::kMouseDrag)
        bar.MoveThumbTo(place - *fGrip);
    else if (event->GetType() == IEvent::kLButtonUp)
        fGrip.reset();
    return true;
}

} // namespace standin
