/*
 * Chooses the port for one drawing of a shape: the offscreen when a subclass has set one,
 * otherwise the port the context had at construction.
 */
#include "sprites/feedback/ShapeOffscreen.h"

ShapeOffscreen::ShapeOffscreen(IGraphicsContext* context, bool16, LXRect, IKSOffscreenPortData*)
    : fViewPort(context->GetViewPort())
{
}

InterfacePtr<IViewPort> ShapeOffscreen::QueryViewPort()
{
    return fOffscreen ? InterfacePtr<IViewPort>{fOffscreen} : Hold(fViewPort);
}

InterfacePtr<IViewPort> ShapeOffscreen::QueryContextViewPort()
{
    const InterfacePtr<IOffscreenPortLink> link{fViewPort};
    return Hold(link && !fOffscreen ? link->GetRepresentedViewPort() : fViewPort);
}
