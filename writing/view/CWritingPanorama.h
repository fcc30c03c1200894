#pragma once

#include "core/plugin/Export.h"
#include "platform/host/TextLines.h"
#include "windows/panorama/CPanorama.h"

/// The panorama of a story text view. It never zooms, scrolls only up and down and by whole units, reaches as
/// far down as the composed lines do, and takes the panorama of the view beside it, if any, along with it.
/// While a drag leaves the view it scrolls by lines.
///
/// The view beside it is the widget kStorySiblingWidgetID near it; it is followed only when the boss has
/// an IWidgetModelRef.
class GIZMOTRAY_EXPORT CWritingPanorama : public CPanorama {
public:
    CWritingPanorama(ILXUnknown* boss, bool16 pushTransform);
    CWritingPanorama(const CWritingPanorama&) = default;
    CWritingPanorama& operator=(const CWritingPanorama&) = default;

    /// From the top left to the bottom of the last story's last line, 10000 wide.
    LXRect GetBounds() const override;
    void ScrollViewCenterTo(const LXPoint&, bool16 = true) override {}
    LXPoint ScrollTo_neg(const LXPoint& position, bool16 update = true, HRGN region = nullptr) override;
    /// Only the vertical part of the delta, in whole units, and nothing further down once past the bottom.
    LXPoint ScrollBy(const LXPoint& delta, bool16 update = true, HRGN region = nullptr) override;
    /// A line beyond the pointer up or down, seven lines to the sides.
    LXPoint GetAutoScrollDelta(const LXPoint& point) const override;
    /// The scale stays 1.
    void ScalePanorama(const LXReal& x, const LXReal& y) override;
    LXReal GetXScaleFactor(uint32 = kRawScale) const override { return 1; }
    LXReal GetYScaleFactor(uint32 = kRawScale) const override { return 1; }
    LXReal GetPreviousScaleFactor() const override { return 1; }
    void SetPreviousScaleFactor(const LXReal&) override {}
    LXReal GetMinScaleFactor() const override { return 1; }
    LXReal GetMaxScaleFactor() const override { return 1; }
    /// Draws the view again, and announces the scale of 1.
    void FitInView() override;
    void FullView() override {}
    ~CWritingPanorama() override;

protected:
    LXReal GetScaleToShowRect(const LXRect&, const LXReal&) const override { return 1; }
    /// Keeps the top of the view between the top and the bottom of the bounds, in whole units.
    LXPoint ConstrainBy(const LXPoint& delta) const override;

private:
    LXReal GetRightMostTextOffset() const { return fRightMostTextOffset; }
    void SetRightMostTextOffset(LXReal offset) { fRightMostTextOffset = offset; }

    /// Those of the story text widget near the panorama, or else of its own boss.
    InterfacePtr<ITextLines> QueryTextLines() const;
    /// Never this panorama itself.
    InterfacePtr<IPanorama> QuerySibling(const ILXUnknown* searchedWidget) const;

    LXRect fReservedRect;
    /// A drag right of the view scrolls it only while the pointer is left of this.
    LXReal fRightMostTextOffset = 10000;
};
