#include "tools/slider/CSliderView.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/toolkit/NodeTheme.h"
#include "platform/toolkit/Slider.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr LXReal kBarHeight = 4;
constexpr float kThumbHalfWidth = 4;
constexpr float kThumbTipHeight = 4;
constexpr float kThumbHeight = 6;

bool StrokesOnHalfPixels(const IGraphicsPort* port)
{
    const InterfacePtr<IPortExtension> extension{port};
    return extension && extension->StrokesOnHalfPixels();
}

LXRect OnPixels(const LXRect& rect, const IGraphicsPort* port)
{
    return StrokesOnHalfPixels(port) ? rect + LXPoint{0.5, 0.5} : rect;
}

} // namespace

void CSliderView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    const ViewGraphicsContext context{viewPort, this, updateRegion};
    DoDraw(context.GetPort(), updateRegion);
}

void CSliderView::DoDraw(IGraphicsPort* port, HRGN updateRegion)
{
    const auto colors = QuerySessionService<IInterfaceColors>();
    const LXRect frame = GetLocalFrame();
    const SavedPortState saved{port};
    DrawBackground(port, updateRegion, colors, frame);
    if (!colors)
        return;

    const LXRect bar{frame.left + kEndMargin, frame.top, frame.right - kEndMargin - 1, frame.top + kBarHeight};
    DrawBody(port, updateRegion, colors, bar);
    DrawBorder(port, updateRegion, colors, bar);
    DrawThumb(port, updateRegion, colors, bar);
}

void CSliderView::DrawBorder(IGraphicsPort* port, HRGN, IInterfaceColors* colors, const LXRect& bar)
{
    port->SetRGBColor(colors->GetColor(kSliderBorderColor));
    port->RectPath(OnPixels(bar, port));
    port->Stroke();
}

void CSliderView::DrawBody(IGraphicsPort* port, HRGN, IInterfaceColors* colors, const LXRect& bar)
{
    port->SetRGBColor(colors->GetColor(IsEnabled() ? kControlColor : kDisabledControlColor));
    port->FillRect(OnPixels(bar, port));
}

void CSliderView::DrawThumb(IGraphicsPort* port, HRGN, IInterfaceColors* colors, const LXRect& bar)
{
    const InterfacePtr<ISliderControlData> data{this};
    if (!data)
        return;
    const LXReal position = MapDataRangeToPosition(bar, data);
    if (!ShowsThumb())
        return;

    const SavedPortState saved{port};
    const InterfacePtr<IPortExtension> crisp{StrokesOnHalfPixels(port) ? port : nullptr};
    const int32 oldMode =
        crisp ? crisp->ExchangeDrawingMode(IPortExtension::kSmoothEdges) : IPortExtension::kDefaultEdges;
    LayoutThumbPath(port, position, bar);

    const auto themed = ks_utils::GetKestrinThemeColorAsRealRVX(Get_UI_Node(), kSliderThumbThemeColor);
    {
        // The path comes back with the state, for the stroke.
        const SavedPortState withPath{port};
        port->SetRGBColor(themed ? *themed : colors->GetColor(kSplitterFillColor));
        port->Fill();
    }

    if (crisp)
        port->SetLineWidth(IGraphicsPort::kHairline);
    port->SetRGBColor(colors->GetColor(kSliderBorderColor));
    port->Stroke();
    if (crisp)
        crisp->ExchangeDrawingMode(oldMode);
}

void CSliderView::DrawBackground(IGraphicsPort* port, HRGN, IInterfaceColors*, const LXRect&)
{
    UtilsBoss::QueryUtils<IWidgetUtils>()->DrawBackground(this, port, /*area=*/nullptr);
}

LXReal CSliderView::MapDataRangeToPosition(const LXRect& bar, ISliderControlData* data)
{
    const LXReal range = data->GetMaximum() - data->GetMinimum();
    if (RealsEqual(range, 0))
        return bar.left;
    return bar.left + bar.Width() * (data->GetValue() - data->GetMinimum()) / range;
}

void CSliderView::LayoutThumbPath(IGraphicsPort* port, LXReal position, const LXRect& bar)
{
    const InterfacePtr<IPortExtension> extension{port};
    const auto utils = UtilsBoss::QueryUtils<IHandlePathUtils>();
    const auto aligned = [&](float coordinate) {
        return extension ? utils->AlignCoordinate(extension, coordinate) : coordinate;
    };

    const float x = static_cast<float>(position) - kThumbHalfWidth;
    const float y = static_cast<float>(GetThumbTopPos(bar));
    const LXReal left = aligned(x);
    const LXReal middle = aligned(x + kThumbHalfWidth);
    const LXReal right = aligned(x + 2 * kThumbHalfWidth);
    const LXReal tip = aligned(y);
    const LXReal shoulder = aligned(y + kThumbTipHeight);
    const LXReal bottom = aligned(y + kThumbHeight);

    port->NewPath();
    port->MoveTo({left, bottom});
    for (const LXPoint corner :
         {LXPoint{right, bottom}, {right, shoulder}, {middle, tip}, {left, shoulder}, {left, bottom}})
        port->LineTo(corner);
}

bool CSliderView::ShowsThumb() const
{
    const InterfacePtr<ISliderViewState> state{this};
    return IsEnabled() && (!state || state->Get() == kSliderHasValue);
}
