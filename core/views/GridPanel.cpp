#include "core/views/GridPanel.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

LXReal NearestWholeCells(LXReal wanted, LXReal pitch)
{
    if (pitch <= 0)
        return wanted;
    const LXReal length = RealLess(wanted, pitch) ? pitch : wanted;
    return pitch * std::floor(length / pitch + 0.5);
}

/// No region, which is everything, stays none.
ScopedRegion PartInside(HRGN region, const RECT& box)
{
    ScopedRegion part = CopyRegion(region);
    if (part)
        CombineRgn(part.get(), part.get(), MakeRegion(box).get(), RGN_AND);
    return part;
}

} // namespace

void GridPanel::Init(const WidgetID& id, const LXRect& frame, RsrcID)
{
    KSHostedWidgetView::Init(id, frame, /*rsrcID=*/0);
}

void GridPanel::Resize(const LXPoint& size, bool16 invalidate)
{
    KSHostedWidgetView::Resize(size, invalidate);

    const InterfacePtr<IPanelControlData> cells{this};
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>(); utils && cells)
        utils->ArrangeGridCells(cells, 0, cells->Length() - 1);
}

void GridPanel::AdaptToParentsSize(const LXPoint& delta)
{
    const LXRect frame = GetFrame();
    LXPoint size = ConstrainDimensions(frame.Dimensions() + delta);
    if (const auto parent = QueryEnclosing<IControlView>(this))
        size.x = parent->GetFrame().Width();
    SetFrame({frame.LeftTop(), frame.LeftTop() + size}, /*invalidate=*/true);
}

LXPoint GridPanel::ConstrainDimensions(const LXPoint& wanted) const
{
    const InterfacePtr<IGridCellAttributes> grid{this};
    if (!grid)
        return wanted;
    const LXPoint pitch = grid->GetPitch();
    return {NearestWholeCells(wanted.x, pitch.x), NearestWholeCells(wanted.y, pitch.y)};
}

void GridPanel::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    const ViewGraphicsContext context{viewPort, this, updateRegion};
    IGraphicsPort* port = context.GetPort();
    const SavedPortState saved{port};
    const RECT box = GetBBox();
    const LXRect area = context.GetInverseTransform().Transform(LXRect{box});

    DrawBackground(port, area);
    RVXDrawnPanelView::Draw(viewPort, PartInside(updateRegion, box).get());
    DrawCellOutlines(port, area);
}

void GridPanel::ReadWrite(ILXStream* stream, ImplementationID id)
{
    KSHostedWidgetView::ReadWrite(stream, id);
}

void GridPanel::DrawBackground(IGraphicsPort* port, const LXRect& area) const
{
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>())
        utils->DrawBackground(this, port, &area);
}

void GridPanel::DrawCellOutlines(IGraphicsPort* port, const LXRect& visibleArea) const
{
    port->SetRGBColor(kBlackColor);
    port->SetLineWidth(IGraphicsPort::kHairline);

    // The cells stand row by row, so those that show are one unbroken run.
    bool runHasBegun = false;
    for (const auto& cell : ChildrenOf(this)) {
        const LXRect visiblePart = Intersection(cell->GetFrame(), visibleArea, kEmptyRect);
        if (!visiblePart.IsEmpty()) {
            port->RectPath(visiblePart);
            runHasBegun = true;
        } else if (runHasBegun) {
            break;
        }
    }
    port->Stroke();
}
