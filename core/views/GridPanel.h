#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ControlViews.h"

class IGraphicsPort;

/// A panel whose children are the cells of a grid, row by row, each with an outline.
/// Its boss carries IPanelControlData and IGridCellAttributes, and it stands inside another widget.
class GIZMOTRAY_EXPORT GridPanel : public RVXDrawnPanelView {
public:
    using RVXDrawnPanelView::RVXDrawnPanelView;

    /// A grid has no resource: the ID is ignored.
    void Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID) override;
    /// Has the cells arranged again.
    void Resize(const LXPoint& size, bool16 invalidate = true) override;
    /// Becomes exactly as wide as its parent, and a whole number of rows high.
    void AdaptToParentsSize(const LXPoint& delta) override;
    /// The nearest whole number of columns and of rows, at least one of each.
    LXPoint ConstrainDimensions(const LXPoint& wanted) const override;
    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    void ReadWrite(ILXStream* stream, ImplementationID id) override;

private:
    void DrawBackground(IGraphicsPort* port, const LXRect& area) const;
    void DrawCellOutlines(IGraphicsPort* port, const LXRect& visibleArea) const;
};
