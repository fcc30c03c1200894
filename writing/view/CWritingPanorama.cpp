/*
 * Scrolls a story view in whole units within bounds that are measured from the composed lines on
 * each call. The scroll offset grows more negative as the view goes down, while a positive step
 * means down. ScrollTo_neg and ScrollBy pass the vertical part to the sibling panorama first and
 * then let CPanorama move this one. GetAutoScrollDelta only works out a step from the pointer and
 * limits it with ConstrainBy; the scrolling is left to its caller.
 */
#include "writing/view/CWritingPanorama.h"

#include "platform/host/DragDrop.h"
#include "platform/host/Session.h"
#include "platform/host/text/GalleyData.h"
#include "platform/host/text/StoryView.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr LXReal kBoundsWidth = 10000;
constexpr LXReal kBottomWithoutLines = 50000;
constexpr LXReal kDefaultLineHeight = 12;
constexpr LXReal kSidewaysLines = 7;
// With the session's auto-scroll insets, a drag scrolls a little before it leaves a view that is high enough.
constexpr LXReal kLeastInsetHeight = 18.00000001;
constexpr LXReal kTopInset = 6;
constexpr LXReal kBottomInset = 12;

// Cuts toward zero, -2.7 to -2 and 2.7 to 2, so a step that ConstrainStep has limited cannot grow
// past its limit.
LXPoint Truncated(const LXPoint& point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

bool UsesAutoScrollInsets()
{
    const auto prefs = QuerySessionService<ISessionViewPrefs>();
    return prefs && prefs->UsesAutoScrollInsets();
}

/// The part of the view's box outside which a drag scrolls.
LXRect AutoScrollArea(const LXRect& box)
{
    LXRect inner = box;
    // The insets take 6 + 12 = 18 together, so a view no higher than that keeps its full box; one
    // 20 high leaves an area of 2.
    if (UsesAutoScrollInsets() && inner.Height() > kLeastInsetHeight) {
        inner.top += kTopInset;
        inner.bottom -= kBottomInset;
    }
    return inner;
}

/// One axis of ConstrainBy: the step may reach the top and the bound, and no further.
LXReal ConstrainStep(LXReal offset, LXReal step, LXReal bound)
{
    // At an offset of -30, a step of -40 would end 10 above the top, so it is cut to -30.
    if (offset - step >= -kRealTolerance)
        return offset;
    // At -30 with a bound of 60, a step of 50 would end at 80, so 30 is returned. An offset of -80
    // is already beyond that bound and gives -20, a step back up.
    if (std::abs(offset - step) - bound > kRealTolerance)
        return bound - std::abs(offset);
    return step;
}

} // namespace

CWritingPanorama::CWritingPanorama(ILXUnknown* boss, bool16 pushTransform) : CPanorama(boss, pushTransform) {}

CWritingPanorama::~CWritingPanorama() = default;

LXRect CWritingPanorama::GetBounds() const
{
    LXRect bounds{0, 0, kBoundsWidth, kBottomWithoutLines};
    const auto lines = QueryTextLines();
    if (!lines || lines->GetLastLine() < 0)
        return bounds;

    bounds.bottom = 0;
    const int32 current = lines->GetCurrentStory();
    if (current < 0)
        return bounds;

    // The bounds are asked of the current story, so the last one is made current for the
    // measurement and the former one is put back; a return in between would leave the selection
    // changed.
    lines->SetCurrentStory(lines->GetStoryCount() - 1);
    if (const int32 lastLine = lines->GetLastLine(); lastLine >= 0)
        bounds.bottom = std::floor(lines->GetCurrentLineBounds(lastLine).bottom);
    lines->SetCurrentStory(current);
    return bounds;
}

LXPoint CWritingPanorama::ScrollTo_neg(const LXPoint& position, bool16 update, HRGN region)
{
    const LXPoint whole = Truncated(position);
    if (const auto sibling = QuerySibling(GetParentWidget(this)))
        sibling->ScrollTo_neg({0, whole.y}, update, region);
    return CPanorama::ScrollTo_neg(whole, update, region);
}

LXPoint CWritingPanorama::ScrollBy(const LXPoint& delta, bool16 update, HRGN region)
{
    const LXReal dy = std::trunc(delta.y);
    if (const auto sibling = QuerySibling(GetParentWidget(GetParentWidget(this))))
        sibling->ScrollBy({0, dy}, update, region);

    // Past the bottom the view goes no further down, and stays where it is: the base would pull it back.
    const bool pastTheBottom = std::abs(GetScrollOffset_neg().y) - GetBounds().bottom > kRealTolerance;
    // Only a downward step stops here; one that goes up still reaches the base.
    if (pastTheBottom && dy > kRealTolerance)
        return kZeroPoint;
    return CPanorama::ScrollBy({0, dy}, update, region);
}

LXPoint CWritingPanorama::GetAutoScrollDelta(const LXPoint& point) const
{
    const InterfacePtr<IControlView> view{this};
    if (!view)
        return kZeroPoint;

    const LXRect full = view->GetShownContent();
    const LXRect inner = AutoScrollArea(full);
    if (inner.PointIn(point))
        return kZeroPoint;

    const auto lines = QueryTextLines();
    const LXReal lineHeight = lines ? lines->GetLineHeight(/*withLeading=*/true) : kDefaultLineHeight;
    const LXReal sideways = std::min(kSidewaysLines * lineHeight, full.Width(), RealLess);

    LXPoint step;
    if (RealLess(point.x, inner.left))
        step.x = point.x - full.left - sideways;
    else if (RealLess(inner.right, point.x) && RealLess(point.x, GetRightMostTextOffset()))
        step.x = point.x + sideways - full.right;
    // The inset area decides whether to scroll, but the distance counts from the full box. With a
    // box from 0 to 100, insets and a line height of 12, a pointer at 95 gives 95 + 12 - 100 = 7,
    // and one at 3 gives 3 - 0 - 12 = -9.
    if (RealLess(point.y, inner.top))
        step.y = point.y - full.top - lineHeight;
    else if (RealLess(inner.bottom, point.y))
        step.y = point.y + lineHeight - full.bottom;

    step = ConstrainBy(step);
    const bool wholeStepIsNone =
        Saturate(step.x * GetXScaleFactor()) == 0 && Saturate(step.y * GetYScaleFactor()) == 0;
    if (step == kZeroPoint || wholeStepIsNone)
        return kZeroPoint;
    if (step.y > kRealTolerance)
        step = ConstrainBy(step);
    return Truncated(step);
}

void CWritingPanorama::ScalePanorama(const LXReal&, const LXReal&)
{
    CPanorama::ScalePanorama(1.0, 1.0);
}

void CWritingPanorama::FitInView()
{
    if (InterfacePtr<IControlView> view{this})
        view->Invalidate(nullptr);
    DoNotify(kScaledToMsg, {this, kZeroPoint, 1.0, 1.0});
}

LXPoint CWritingPanorama::ConstrainBy(const LXPoint& delta) const
{
    const LXRect bounds = GetBounds();
    const LXPoint offset = GetScrollOffset_neg();
    return Truncated(
        {ConstrainStep(offset.x, delta.x, bounds.right), ConstrainStep(offset.y, delta.y, bounds.bottom)});
}

InterfacePtr<ITextLines> CWritingPanorama::QueryTextLines() const
{
    if (InterfacePtr<ITextLines> lines{FindDescendant(GetParentWidget(this), kStoryTextWidgetID)})
        return lines;
    return InterfacePtr<ITextLines>{this};
}

InterfacePtr<IPanorama> CWritingPanorama::QuerySibling(const ILXUnknown* searchedWidget) const
{
    if (!HasInterface(this, IWidgetModelRef::kIID))
        return nullptr;

    InterfacePtr<IPanorama> sibling{FindDescendant(searchedWidget, kStorySiblingWidgetID)};
    // A search that finds this panorama must yield none, since ScrollTo_neg and ScrollBy would
    // otherwise call themselves without end.
    return sibling.Get() == this ? nullptr : sibling;
}
