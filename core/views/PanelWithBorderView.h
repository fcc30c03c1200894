#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ControlViews.h"

/// A panel with a line along its edges, drawn over its children.
class GIZMOTRAY_EXPORT PanelWithBorderView : public RVXDrawnPanelView {
public:
    using RVXDrawnPanelView::RVXDrawnPanelView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};
