#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/Views.h"

class IGraphicsPort;
class ISliderControlData;

/// A horizontal slider: a bar, and under it a thumb that points at the value of the boss's ISliderControlData.
class GIZMOTRAY_EXPORT CSliderView : public KSControlView {
public:
    /// How far the bar stands in from either side of the view; the slider's tracker keeps the pointer there.
    static constexpr LXReal kEndMargin = 4;

    using KSControlView::KSControlView;

    void DoPostCreate() override { KSControlView::DoPostCreate(); }
    /// Draws the background, then the body, the border and the thumb.
    void Draw(IViewPort* viewPort, HRGN updateRegion) override;

protected:
    // The rectangle is the bar's, and for the background the whole view's, in the view's coordinates.
    virtual void DrawBorder(IGraphicsPort* port, HRGN updateRegion, IInterfaceColors* colors,
                            const LXRect& bar);
    virtual void DrawBody(IGraphicsPort* port, HRGN updateRegion, IInterfaceColors* colors, const LXRect& bar);
    /// A slider that is disabled, or whose ISliderViewState says that it has no value, shows no thumb.
    virtual void DrawThumb(IGraphicsPort* port, HRGN updateRegion, IInterfaceColors* colors, const LXRect& bar);
    virtual void DrawBackground(IGraphicsPort* port, HRGN updateRegion, IInterfaceColors* colors,
                                const LXRect& frame);
    /// The x of the thumb's tip; the bar's left end when the range is empty.
    virtual LXReal MapDataRangeToPosition(const LXRect& bar, ISliderControlData* data);
    /// The y of its tip.
    virtual LXReal GetThumbTopPos(const LXRect& bar) { return bar.top + 1; }

private:
    virtual void DoDraw(IGraphicsPort* port, HRGN updateRegion);
    virtual void LayoutThumbPath(IGraphicsPort* port, LXReal position, const LXRect& bar);
    bool ShowsThumb() const;
};
