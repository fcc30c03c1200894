/*
 * Keeps a view's scale and scroll offset and turns them into the transform from content to view.
 * The offset is held in view units; dividing it by the scale gives the position in content units,
 * which is what the scrolling methods take. A change of scale stores the new scale and offset
 * first, then invalidates the view and then notifies, so that observers read finished values. The
 * two fits choose a scale, apply it and then scroll the middle of the content to the middle of the
 * view.
 */
#include "windows/panorama/CPanorama.h"

#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/ScreenInfo.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/ModelMargins.h"
#include "platform/host/layout/Spread.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Nodes.h"
#include "windows/panorama/PanoramaUtils.h"

namespace {

constexpr LXReal kLinesPerPage = 12;
constexpr LXReal kPointsPerInch = 72;
constexpr LXReal kFitScaleStep = 0.01;

// Positions are found by dividing by the scale, so a zero or non-finite one would spoil later
// conversions.
bool IsUsableScale(LXReal scale)
{
    return std::isfinite(scale) && !RealsEqual(scale, 0);
}

// Answers 0 without a document or margins, so that FitInView then fits the bare pages.
LXReal WidestMarginOf(const IDocument* document)
{
    const auto margins = document ? Instantiate<IModelMargins>(document->GetWorkspace()) : nullptr;
    if (!margins)
        return 0;

    const LXRect sides = margins->GetMargins();
    return std::max({sides.left, sides.top, sides.right, sides.bottom}, RealLess);
}

} // namespace

CPanorama::CPanorama(ILXUnknown* boss, bool16 pushTransform) : CLXUnknown(boss), fPushTransform(pushTransform)
{
}

void CPanorama::SetPrimaryPanorama(IPanorama* primary)
{
    if (primary == fPrimaryPanorama)
        return;

    const InterfacePtr<IObserver> follower{this};
    if (InterfacePtr<ISubject> subject{fPrimaryPanorama}; subject && follower)
        subject->DetachObserver(follower, kIID);
    fPrimaryPanorama = primary;

    const InterfacePtr<ISubject> subject{primary};
    if (!subject)
        return;
    if (follower)
        subject->AttachObserver(follower, kIID);
    // The follower is attached by now, so these two messages bring it up to date. They go through
    // the primary's own subject, so its other observers for this protocol hear them too.
    PanoramaUpdateParams scale{primary, kZeroPoint, primary->GetXScaleFactor(), primary->GetYScaleFactor()};
    subject->Change(kScaledToMsg, kIID, &scale);
    PanoramaUpdateParams position{primary, primary->GetScrollOffset_neg()};
    subject->Change(kScrolledToMsg, kIID, &position);
}

// A line step is a twelfth of the view: 600 view units at scale 2 show 300 content units, which
// gives 25.
LXPoint CPanorama::GetPanoramaDelta() const
{
    const LXPoint page = ToContentUnits(GetViewBoxSize());
    return {page.x / kLinesPerPage, page.y / kLinesPerPage};
}

LXPoint CPanorama::GetPanoramaDeltaMultiple() const
{
    return ToContentUnits(GetViewBoxSize());
}

// With a view 800 wide, an offset of -200 and a scale of 2, the middle is (400 + 200) / 2 = 300.
LXPoint CPanorama::GetViewCenter() const
{
    return ToContentUnits(GetViewBoxSize() * 0.5 - fScrollOffset);
}

void CPanorama::ScalePanorama(const LXReal& x, const LXReal& y)
{
    ScalePanorama_(x, y);
}

void CPanorama::ScalePanoramaBy(const LXReal& x, const LXReal& y)
{
    DoNotify(kScaleByMsg, {this, kZeroPoint, x, y});
}

LXReal CPanorama::GetXScaleFactor(uint32 raw) const
{
    return raw ? fXScale : ToScreenScale(fXScale);
}

LXReal CPanorama::GetYScaleFactor(uint32 raw) const
{
    return raw ? fYScale : ToScreenScale(fYScale);
}

void CPanorama::FitInView()
{
    const InterfacePtr<ILayoutData> layout{this};
    const auto spread = layout ? Instantiate<ISpread>(layout->GetSpreadRef()) : nullptr;
    LXRect content = spread ? spread->GetPagesBounds(MatrixRecord{}) : kZeroRect;
    if (content == kZeroRect)
        return;

    // The layout can't be null here, since without one the content would have been empty.
    // Insetting by a negative amount grows the pages by their widest margin on all four sides.
    const LXReal margin = WidestMarginOf(layout->GetDocument());
    content.Inset(-margin, -margin);
    Fit(content, GetCentralBorderWhiteSpace());
}

void CPanorama::FullView()
{
    if (const LXRect content = GetBounds(); content != kZeroRect)
        Fit(content, /*whiteSpace=*/0);
}

void CPanorama::UpdatePanoramaTransform(LXMatrix& matrix) const
{
    // The scale goes first so that the offset, already in view units, isn't scaled again: at scale
    // 2 and offset -100, content at 80 lands at 60 before the given matrix applies.
    matrix = LXMatrix::Scaling(fXScale, fYScale) * LXMatrix::Translation(fScrollOffset) * matrix;
}

// Takes view units, as GetViewScrollOffset answers them, although GetScrollOffset_neg answers
// content units.
void CPanorama::SetScrollOffset_neg(const LXPoint& offset)
{
    SetScrollOffset_(offset);
}

LXReal CPanorama::GetScaleToShowRect(const LXRect& content, const LXReal& whiteSpace) const
{
    // An axis without extent sets no limit. If neither axis does, the scale is infinite and the
    // maximum is answered instead.
    const auto scaleFor = [&](LXReal room, LXReal extent) {
        return RealsEqual(extent, 0) ? HUGE_VAL : (room - 2 * whiteSpace) / extent;
    };
    const LXPoint room = GetViewBoxSize();
    const LXReal scale =
        std::min(scaleFor(room.y, content.Height()), scaleFor(room.x, content.Width()), RealLess);
    // A view of 800 by 600 and content of 612 by 792 allow 1.307 across and 0.757 down; the
    // smaller one is rounded to 0.76.
    return std::isfinite(scale) ? std::floor(scale / kFitScaleStep + 0.5) * kFitScaleStep : GetMaxScaleFactor();
}

void CPanorama::DoNotify(const ClassID& change, const PanoramaUpdateParams& params)
{
    const InterfacePtr<ISubject> subject{this};
    if (!subject)
        return;

    // Change takes a pointer that is not const, so it is given a copy of the caller's params.
    PanoramaUpdateParams message = params;
    const InterfacePtr<ILayoutData> layout{this};
    IDataBase* dataBase = layout ? GetDataBase(layout->GetDocument()) : nullptr;
    if (!dataBase)
        return subject->Change(change, kIID, &message);

    auto changes = std::make_unique<ListLazyNotificationData<long>>();
    changes->ItemChanged(static_cast<long>(change.Get()));
    subject->ChangeInDataBase(dataBase, change, kIID, &message, std::move(changes));
}

void CPanorama::SetScrollOffset_(const LXPoint& offset)
{
    MoveOffsetTo(offset);
}

void CPanorama::ScalePanorama_(const LXReal& x, const LXReal& y)
{
    if (!IsUsableScale(x) || !IsUsableScale(y))
        return;

    // Must be read under the old scale. An offset of -200 at scale 1 is position -200, which at
    // scale 2 becomes offset -400, so the same content stays in the corner.
    const LXPoint position = ToContentUnits(fScrollOffset);
    const LXPoint oldScale{fXScale, fYScale};
    fXScale = x;
    fYScale = y;
    // Only the horizontal scale is remembered, and this happens even when the new scale equals the
    // old one.
    fPreviousScale = oldScale.x;
    PushTransform();

    const LXPoint offset = ToOffset(position);
    if (oldScale == LXPoint{x, y} && offset == fScrollOffset)
        return;

    MoveOffsetTo(offset);
    if (InterfacePtr<IControlView> view{this}) {
        view->InvalidateTransform();
        view->Invalidate();
    }
    DoNotify(kScaledToMsg, {this, kZeroPoint, x, y});
}

void CPanorama::MoveOffsetTo(const LXPoint& offset)
{
    fScrollOffset = offset;
    PushTransform();
}

// Goes through the virtual UpdatePanoramaTransform, so whatever a subclass adds there reaches the
// toolkit node as well.
void CPanorama::PushTransform() const
{
    ksaui::ui::UI_SubView* subView = fPushTransform ? GetToolkitSubView(this) : nullptr;
    if (!subView)
        return;

    LXMatrix transform;
    UpdatePanoramaTransform(transform);
    subView->UI_SetMatrix(transform.GetUIMatrixF32());
}

void CPanorama::Fit(const LXRect& content, LXReal whiteSpace)
{
    LXReal scale = GetScaleToShowRect(content, whiteSpace);
    if (RealLess(GetMaxScaleFactor(), scale))
        scale = GetMaxScaleFactor();
    else if (RealLess(scale, GetMinScaleFactor()))
        scale = GetMinScaleFactor();
    // The scale must be set before the scroll, which works out the offset for the centre from the
    // current scale.
    ScalePanorama(scale, scale);
    ScrollViewCenterTo(content.Center());
}

// A scale of 2 on a screen of 96 pixels per inch becomes 2 * 72 / 96 = 1.5. Without screen
// information or a resolution the scale is answered unchanged.
LXReal CPanorama::ToScreenScale(LXReal scale) const
{
    const auto screens = QueryApplicationService<IScreenInfo>();
    if (!screens)
        return scale;

    const InterfacePtr<IControlView> view{this};
    const LXReal resolution =
        view ? screens->GetResolution(view, /*asMeasured=*/true) : screens->GetResolution(/*asMeasured=*/true);
    return RealsEqual(resolution, 0) ? scale : scale * kPointsPerInch / resolution;
}

LXPoint CPanorama::ToOffset(const LXPoint& position) const
{
    return LXPoint(Saturate(position.x * fXScale), Saturate(position.y * fYScale));
}

LXPoint CPanorama::GetViewBoxSize() const
{
    const InterfacePtr<IControlView> view{this};
    return view ? LXRect{view->GetBBox()}.Dimensions() : kZeroPoint;
}

LXPoint CPanorama::GetViewFrameSize() const
{
    const InterfacePtr<IControlView> view{this};
    return view ? view->GetFrame().Dimensions() : kZeroPoint;
}
