#include "platform/toolkit/DirectDrawing.h"

#include "platform/graphics/GraphicsContext.h"
#include "standin/toolkit/Window.h"

void ks_utils::DirectDrawUsingInkrig(IControlView* view, HRGN region, const DirectDrawCallback& callback)
{
    ksaui::ui::UI_Node* node = GetToolkitNode(view);
    if (!node || !view->IsVisible(/*mustBeInWindow=*/true))
        return;

    ViewGraphicsContext context{standin::SurfaceOf(view).GetViewPort(), view, region};
    ksaui::inkrig::Inkrig canvas{&context};
    callback(node, &canvas);
}
