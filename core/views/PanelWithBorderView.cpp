/*
 * Lets the base class draw the panel, then strokes the local frame on top, so the order of the two
 * decides that the line stays visible. A hidden panel draws neither.
 */
#include "core/views/PanelWithBorderView.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/Session.h"

namespace {

// Asked for at each draw; without the session's colours a dark grey stands in.
RealRVXColor BorderColor()
{
    constexpr RealRVXColor kWithoutColorTable{0.33, 0.33, 0.33};
    const auto colors = QuerySessionService<IInterfaceColors>();
    return colors ? colors->GetColor(kPanelBorderColor) : kWithoutColorTable;
}

} // namespace

void PanelWithBorderView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    if (!GetVisibleState())
        return;
    RVXDrawnPanelView::Draw(viewPort, updateRegion);

    const ViewGraphicsContext context{viewPort, this, updateRegion};
    IGraphicsPort* port = context.GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(BorderColor());
    port->StrokeRect(GetLocalFrame());
}
