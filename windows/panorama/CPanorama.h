#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Panorama.h"
#include "platform/win32/Regions.h"

/// Scrolls and zooms the view of its boss, and announces each change through the boss's subject.
///
/// A subclass supplies GetBounds. Nothing here keeps the position inside those bounds or the scale inside
/// its limits, but for the two fits: override ConstrainTo and ConstrainBy, or leave it to the scroll bars.
/// The offset is always a whole number of view units, so that scrolling can move pixels.
class GIZMOTRAY_EXPORT CPanorama : public CLXUnknown<IPanorama> {
public:
    /// With pushTransform, the view's toolkit node is given each new transform too.
    CPanorama(ILXUnknown* boss, bool16 pushTransform);

    LXRect GetCentralBounds() const override { return GetBounds(); }
    LXReal GetCentralBorderWhiteSpace() const override { return 0; }

    /// Following is the work of the boss's observer, which is told the primary's scale and position at once.
    /// Set null before the primary ends.
    void SetPrimaryPanorama(IPanorama* primary) override;
    IPanorama* GetPrimaryPanorama() const override { return fPrimaryPanorama; }

    LXPoint GetPanoramaDelta() const override;
    LXPoint GetPanoramaDeltaMultiple() const override;

    void ScrollViewCenterTo(const LXPoint& center, bool16 update = true) override;
    LXPoint ScrollTo_neg(const LXPoint& position, bool16 update = true, HRGN region = nullptr) override;
    LXPoint ScrollBy(const LXPoint& delta, bool16 update = true, HRGN region = nullptr) override;
    LXPoint GetAutoScrollDelta(const LXPoint&) const override { return kZeroPoint; }
    LXPoint GetScrollOffset_neg() const override { return ToContentUnits(fScrollOffset); }
    LXPoint GetViewCenter() const override;

    /// Keeps the content at the view's top-left corner in place. A zero or non-finite scale is ignored.
    void ScalePanorama(const LXReal& x, const LXReal& y) override;
    /// Only announces the wish.
    void ScalePanoramaBy(const LXReal& x, const LXReal& y) override;
    LXReal GetXScaleFactor(uint32 raw = kRawScale) const override;
    LXReal GetYScaleFactor(uint32 raw = kRawScale) const override;
    LXReal GetPreviousScaleFactor() const override { return fPreviousScale; }
    void SetPreviousScaleFactor(const LXReal& scale) override { fPreviousScale = scale; }
    LXPoint GetPreviousViewCenter() const override { return fPreviousViewCenter; }
    LXReal GetMinScaleFactor() const override { return fMinScale; }
    LXReal GetMaxScaleFactor() const override { return fMaxScale; }

    void FitInView() override;
    void FullView() override;

    void UpdatePanoramaTransform(LXMatrix& matrix) const override;

    void SavePerspective() override {}
    void RestorePerspective() override {}

    void ScrollViewEdgeTo(EdgeSpec edges, const LXPoint& point, bool16 update = true) override;

    virtual ~CPanorama() = default;

    /// The offset itself, in view units. Setting it redraws nothing and tells nobody.
    virtual LXPoint GetViewScrollOffset() const { return fScrollOffset; }
    virtual void SetScrollOffset_neg(const LXPoint& offset);

protected:
    /// The scale, to the nearest hundredth, at which the content fits inside that much white space.
    virtual LXReal GetScaleToShowRect(const LXRect& content, const LXReal& whiteSpace) const;
    /// Sends each of the panorama's own messages; for a view of a document, to lazy observers as well.
    virtual void DoNotify(const ClassID& change, const PanoramaUpdateParams& params);
    /// For a subclass that scrolls during drags: the area outside which it does.
    virtual void GetBoundsForAutoScroll(LXRect& /*bounds*/) const {}
    /// Each may change the position or the distance that was asked for, before anything moves.
    virtual LXPoint ConstrainTo(const LXPoint& position) const { return position; }
    virtual LXPoint ConstrainBy(const LXPoint& delta) const { return delta; }
    /// Moves the pixels of an area of the window, or with null of the view, against the delta.
    /// Answers the region uncovered, which the caller deletes; null when nothing was moved.
    virtual HRGN SystemScroll(const POINT& delta, bool16 invalidate, const RECT* area);

private:
    virtual LXPoint ScrollTo_(const LXPoint& position, bool16 update, HRGN region);
    virtual LXPoint ScrollBy_(const LXPoint& delta, bool16 update, HRGN region);
    virtual void SetScrollOffset_(const LXPoint& offset);
    virtual void ScalePanorama_(const LXReal& x, const LXReal& y);

    // The toolkit's side of a scroll.
    void KestrinPreScroll() {}
    void KestrinPostScroll() { PushTransform(); }

    void MoveOffsetTo(const LXPoint& offset);
    void PushTransform() const;
    POINT ToPixelDelta(const LXPoint& delta, const IControlView* view) const;
    ScopedRegion MovePixels(const POINT& delta, const IControlView* view, const PanoramaUpdateParams& params);
    void Fit(const LXRect& content, LXReal whiteSpace);
    LXReal ToScreenScale(LXReal scale) const;

    LXPoint ToContentUnits(const LXPoint& size) const { return {size.x / fXScale, size.y / fYScale}; }
    LXPoint ToOffset(const LXPoint& position) const;
    LXPoint GetViewBoxSize() const;
    LXPoint GetViewFrameSize() const;

    LXReal fXScale = 1;
    LXReal fYScale = 1;
    LXReal fPreviousScale = 1;
    LXPoint fPreviousViewCenter;
    LXReal fMinScale = 0.05;
    LXReal fMaxScale = 40;
    LXPoint fScrollOffset;
    bool16 fPushTransform;
    IPanorama* fPrimaryPanorama = nullptr;
};
