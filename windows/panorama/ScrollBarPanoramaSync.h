#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Panorama.h"
#include "platform/host/Subject.h"

/// Ties a panorama to two scroll bars: a bar scrolls the view, and scrolling or zooming moves the bars.
///
/// Its boss also needs a ScrollBarPanoramaSyncObserver, which Init attaches. It counts neither the bars nor
/// the panorama, which must live for as long as they are named here. Without a panorama it does nothing.
class GIZMOTRAY_EXPORT ScrollBarPanoramaSync : public CLXUnknown<IScrollBarPanoramaSync> {
public:
    using CLXUnknown::CLXUnknown;

    /// Does nothing at all when it already has that panorama. A null one detaches the observer from the old
    /// panorama and its window, which the destructor does not.
    void Init(IControlView* horizontalBar, IControlView* verticalBar, IPanorama* panorama,
              bool16 clampToBounds) override;
    /// Sets the bars' steps, and centres or clamps the position. Steps and values are both scaled by the page
    /// size that a bar had before, so a second call after UpdateScrollBars refines them.
    void SizeChanged() override;
    /// Also disables the bar of an axis on which all of the content shows, unless the view is a disabled one
    /// in a document presentation.
    void UpdateScrollBars() override;
    /// Scrolls by at least one content unit.
    void UpdatePanorama(bool16 vertical, int32 delta) override;

    ICounterControlData* GetScrollBarX() const override { return fScrollBarX; }
    ICounterControlData* GetScrollBarY() const override { return fScrollBarY; }
    IPanorama* GetPanorama() const override { return fPanorama; }

    virtual ~ScrollBarPanoramaSync() = default;

private:
    /// A value or a step of each bar.
    struct BarValues {
        int32 x;
        int32 y;
    };

    void ReplaceBar(ICounterControlData*& bar, const IControlView* replacement);
    void Observe(const ILXUnknown* object, LXIID protocol);
    void StopObserving(const ILXUnknown* object, LXIID protocol);

    /// Brings the position in line with the bounds, unannounced.
    void AdjustPanorama();
    LXPoint ClampedPosition() const;
    LXPoint CenteredPosition() const;
    void EnableScrollBars();
    void ScrollAlong(const LXPoint& direction, LXReal distance, LXReal scale);

    /// The content points that can lie at the view's top-left corner.
    LXRect GetPanoramaBounds() const;
    LXPoint GetViewSizeInContent() const;
    BarValues PanoramaOffsetToScrollBar(const LXPoint& topLeft) const;
    BarValues PanoramaDeltaToScrollBar(const LXPoint& delta) const;
    LXPoint ScrollBarOffsetToPanorama(BarValues values) const;

    ICounterControlData* fScrollBarX = nullptr;
    ICounterControlData* fScrollBarY = nullptr;
    IPanorama* fPanorama = nullptr;
    bool16 fClampToBounds = false;
    bool16 fInChunkedScroll = false;
};

/// Passes the changes of the bars and of the panorama to the IScrollBarPanoramaSync of its boss.
class GIZMOTRAY_EXPORT ScrollBarPanoramaSyncObserver : public CObserver {
public:
    explicit ScrollBarPanoramaSyncObserver(ILXUnknown* boss) : CObserver(boss) {}

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
};
