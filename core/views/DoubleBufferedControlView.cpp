#include "core/views/DoubleBufferedControlView.h"

#include "platform/graphics/GraphicsContext.h"

DoubleBufferedControlView::DoubleBufferedControlView(ILXUnknown* boss) : KSControlView(boss) {}

DoubleBufferedControlView::DoubleBufferedControlView(const DoubleBufferedControlView&) = default;
DoubleBufferedControlView& DoubleBufferedControlView::operator=(const DoubleBufferedControlView&) = default;
DoubleBufferedControlView::~DoubleBufferedControlView() = default;

void DoubleBufferedControlView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    const ViewGraphicsContext context{viewPort, this, updateRegion};
    IGraphicsPort* port = context.GetPort();
    const SavedPortState saved{port};

    const bool imageIsCurrent = fOffscreen.GetImage() && !IsContentDirty() && !fIsDirty;
    if (imageIsCurrent || RenderOffscreen())
        BlitOffscreen(port);
    else
        DrawContent(port);
}

void DoubleBufferedControlView::Invalidate(const LXRect* area)
{
    fIsDirty = true;
    KSHostedWidgetView::Invalidate(area);
}

void DoubleBufferedControlView::Hide()
{
    KSHostedWidgetView::Hide();
    PurgeCachedData();
}

void DoubleBufferedControlView::PurgeCachedData()
{
    fOffscreen.Purge();
}

bool DoubleBufferedControlView::RenderOffscreen()
{
    const auto port = Hold(PrepareOffscreen(GetFrame()));
    if (!port)
        return false;

    const SavedPortState saved{port};
    DrawContent(port);
    fIsDirty = false;
    return true;
}

IGraphicsPort* DoubleBufferedControlView::PrepareOffscreen(const LXRect& frame)
{
    return fOffscreen.Prepare(Saturate(frame.Width()), Saturate(frame.Height()));
}

void DoubleBufferedControlView::BlitOffscreen(IGraphicsPort* port) const
{
    if (const RVXImage image = fOffscreen.GetImage())
        port->DrawImage(image, LXMatrix{});
}
