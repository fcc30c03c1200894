/*
 * Ties a port to a view, a transform and a clip region while something is drawn. The constructor
 * saves the port's state and the destructor restores it, so what the Acquire functions set ends
 * with the context. Contexts nested on one port have to end in reverse order.
 */
#include "platform/graphics/GraphicsContext.h"

#include "standin/toolkit/Widgets.h"

RVXGraphicsContext::RVXGraphicsContext(IViewPort* viewPort, IControlView* view, HRGN clip)
    : fViewPort(Hold(viewPort)), fPort(viewPort), fExtension(viewPort), fView(view), fClip(clip)
{
    if (fPort)
        fPort->SaveState();
}

RVXGraphicsContext::RVXGraphicsContext(IViewPort* viewPort, const LXMatrix& transform, IControlView* view,
                                       HRGN clip)
    : RVXGraphicsContext(viewPort, view, clip)
{
    fOwnTransform = transform;
}

RVXGraphicsContext::~RVXGraphicsContext()
{
    if (fPort)
        fPort->RestoreState();
}

LXMatrix RVXGraphicsContext::GetTransform() const
{
    if (fOwnTransform)
        return *fOwnTransform;
    return fView ? fView->GetContentToWindowMatrix() : LXMatrix{};
}

LXMatrix RVXGraphicsContext::GetInverseTransform() const
{
    // A matrix without an inverse, such as a scaling by 0, gives the identity.
    return GetTransform().Inverse().value_or(LXMatrix{});
}

LXReal RVXGraphicsContext::GetResolutionScale() const
{
    return fExtension ? fExtension->GetResolutionScale() : 1;
}

/// A device context is a port under another name.
HDC RVXGraphicsContext::GetDeviceContext() const
{
    return reinterpret_cast<HDC>(fPort.Get());
}

void KSRVXAcquireCoordSys::Acquire(const IGraphicsContext& context)
{
    if (IPortExtension* extension = context.GetPortExtension())
        extension->SetTransform(context.GetTransform());
}

void KSRVXAcquireClip::Acquire(const IGraphicsContext& context)
{
    // Port intersects each region with the clip it has, so this one and the view's box below both
    // hold.
    context.GetPort()->ClipToRegion(context.GetClipRegion());

    // Under a transform of its own, a context draws somewhere else than in the view's window.
    const IControlView* view = context.GetView();
    if (view && context.GetTransform() == view->GetContentToWindowMatrix())
        context.GetPort()->ClipToRegion(MakeRegion(standin::VisibleBoxOf(view)).get());
}
