#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

class IControlView;
class ICounterControlData;
class IPanorama;

// Announced on the protocol IPanorama::kIID, each with a PanoramaUpdateParams.

/// The point is the new position, as GetScrollOffset_neg answers it.
inline constexpr ClassID kScrolledToMsg{0x79D};
/// The point is the distance, in content units.
inline constexpr ClassID kScrolledByMsg{0x79E};
/// The values are the new scales.
inline constexpr ClassID kScaledToMsg{0x79F};
/// The values are the factors by which someone wants the scales changed.
inline constexpr ClassID kScaleByMsg{0x7A0};
/// As kScrolledByMsg, but before the window's pixels move.
inline constexpr ClassID kAboutToScrollByMsg{0x7A1};

struct PanoramaUpdateParams {
    IPanorama* panorama = nullptr;
    LXPoint point{};
    LXReal x = 1;
    LXReal y = 1;
};

/// Names an edge of a view on each axis. Any value but those of the two edges leaves that axis alone.
struct EdgeSpec {
    enum Edge : int32 { kNone = -1, kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

    Edge horizontal = kNone;
    Edge vertical = kNone;
};

/// The scroll position and zoom of a view, which shows the content point p at p * scale + offset.
/// An operation whose name ends in _neg speaks of the negative of the content point at the view's top left.
class IPanorama : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x612};

    /// For Get...ScaleFactor: view units to a content unit, or the zoom as it looks on this screen.
    static constexpr uint32 kRawScale = 1;
    static constexpr uint32 kScreenScale = 0;

    /// The content that can be scrolled to.
    virtual LXRect GetBounds() const = 0;
    /// The part of it that is centred when all of it fits.
    virtual LXRect GetCentralBounds() const = 0;
    /// The view units that FitInView leaves free on each side.
    virtual LXReal GetCentralBorderWhiteSpace() const = 0;

    /// Has the boss's observer hear another panorama, which is not counted; null ends that.
    virtual void SetPrimaryPanorama(IPanorama* primary) = 0;
    virtual IPanorama* GetPrimaryPanorama() const = 0;

    /// The line step and the page step, in content units.
    virtual LXPoint GetPanoramaDelta() const = 0;
    virtual LXPoint GetPanoramaDeltaMultiple() const = 0;

    virtual void ScrollViewCenterTo(const LXPoint& center, bool16 update = true) = 0;
    /// Jumps, and answers the new offset in view units. The view's box is added to the region.
    virtual LXPoint ScrollTo_neg(const LXPoint& position, bool16 update = true, HRGN region = nullptr) = 0;
    /// Moves the pixels, and answers the distance in content units. The region becomes what was uncovered.
    virtual LXPoint ScrollBy(const LXPoint& delta, bool16 update = true, HRGN region = nullptr) = 0;
    /// How far to scroll while a drag is at this point.
    virtual LXPoint GetAutoScrollDelta(const LXPoint& point) const = 0;
    virtual LXPoint GetScrollOffset_neg() const = 0;
    virtual LXPoint GetViewCenter() const = 0;

    virtual void ScalePanorama(const LXReal& x, const LXReal& y) = 0;
    virtual void ScalePanoramaBy(const LXReal& x, const LXReal& y) = 0;
    virtual LXReal GetXScaleFactor(uint32 raw = kRawScale) const = 0;
    virtual LXReal GetYScaleFactor(uint32 raw = kRawScale) const = 0;
    virtual LXReal GetPreviousScaleFactor() const = 0;
    virtual void SetPreviousScaleFactor(const LXReal& scale) = 0;
    virtual LXPoint GetPreviousViewCenter() const = 0;
    virtual LXReal GetMinScaleFactor() const = 0;
    virtual LXReal GetMaxScaleFactor() const = 0;

    /// Shows the whole of the view's spread, with the document's margins around it.
    virtual void FitInView() = 0;
    /// Shows the whole of the bounds.
    virtual void FullView() = 0;

    /// Puts the step from content to view coordinates before those that the matrix makes.
    virtual void UpdatePanoramaTransform(LXMatrix& matrix) const = 0;

    virtual void SavePerspective() = 0;
    virtual void RestorePerspective() = 0;

    /// Scrolls until the content point lies on the edges.
    virtual void ScrollViewEdgeTo(EdgeSpec edges, const LXPoint& point, bool16 update = true) = 0;
};

/// Keeps a panorama and its scroll bars in step. It counts none of them.
class IScrollBarPanoramaSync : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x613};

    /// A null bar leaves that axis as it was. With clampToBounds the position is kept inside the content;
    /// without, content that fits on an axis is centred.
    virtual void Init(IControlView* horizontalBar, IControlView* verticalBar, IPanorama* panorama,
                      bool16 clampToBounds) = 0;
    /// Call when the view or the content has another size, and then UpdateScrollBars.
    virtual void SizeChanged() = 0;
    virtual void UpdateScrollBars() = 0;
    /// A bar's value has changed by delta.
    virtual void UpdatePanorama(bool16 vertical, int32 delta) = 0;

    virtual ICounterControlData* GetScrollBarX() const = 0;
    virtual ICounterControlData* GetScrollBarY() const = 0;
    virtual IPanorama* GetPanorama() const = 0;
};
