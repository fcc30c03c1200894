#pragma once

#include "core/plugin/Export.h"
#include "platform/host/swatches/SwatchWidgets.h"

/// Draws the row of a swatch: background, chip, name, and a mark when the swatch cannot be edited.
/// The chip and name are those of its own boss's IRenderingObjectData; the mark follows that of the row's view.
class GIZMOTRAY_EXPORT CRenderingObjectDrawer : public CLXUnknown<IRenderingObjectDrawer> {
public:
    using CLXUnknown::CLXUnknown;

    /// Leaves twice the row's height free at the right, for icons.
    void DrawRenderObjectUI(IViewPort* viewPort, IControlView* view, HRGN updateRegion,
                            LXRect row) const override;
    /// Shortens the name to fit.
    void DrawRenderObjectUIName(IGraphicsContext* context, const InterfaceFontInfo& font, const LXRect& area,
                                NameLayout layout, bool16 hilited, bool16 enabled) const override;
    void DrawRenderObjectUISwatch(IGraphicsPort* port, const LXRect& chip) const override;
    void DrawRenderObjectUIIcons(IViewPort*, const RECT&) const override {}

    virtual ~CRenderingObjectDrawer() = default;

protected:
    void DrawBackground(IGraphicsPort* port, IControlView* view, const LXRect& row, bool16 hilited,
                        bool16 framed) const;
    /// The row is in window coordinates.
    void DrawNoEditIcon(IViewPort* viewPort, const RECT& row) const;
};
