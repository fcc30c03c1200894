#pragma once

#include "platform/host/layout/HandleUtils.h"
#include "standin/host/Host.h"

namespace standin {

/// The side, in pixels, of the badge at the left top of a locked item.
inline constexpr LXReal kLockBadgeSize = 8;
inline constexpr RealRVXColor kRolloverColor{1, 0.4, 0};

/// The items that are highlighted under the pointer.
struct Rollovers : HostState {
    /// Outlines them.
    void Draw(const IControlView* view, IGraphicsPort* port) const;

    std::vector<UIDRef> highlighted;
    int32 eraseCount = 0;
    bool isSuppressed = false;
};

/// The rectangle of the view's window that a point of its pasteboard hits, with a tolerance in pixels.
LXRect HitRectAround(const IControlView* view, const LXPoint& point, int32 tolerance);

/// What a handle shape needs in order to be asked about a point of a view's pasteboard.
struct Probe {
    /// The tolerance is in pixels.
    Probe(IControlView* view, const LXPoint& point, int32 tolerance);
    /// The rectangle is in the view's window.
    Probe(IControlView* view, const LXRect& hitRect);

    ViewGraphicsContext context;
    GraphicsDataPtr graphics{&context};
    LXRect hitRect;
};

/// The topmost locked item of the view at a point of the pasteboard; invalid when there is none.
UIDRef LockedItemAt(const IControlView* view, const LXPoint& point, bool onBadge);

void InstallPicking();

} // namespace standin
