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

/// What a handle shape needs in order to be asked about a point of a view's pasteboard.
struct Probe {
    /// The tolerance is in pixels.
    Probe(IControlView* view, const LXPoint& point, int32 tolerance);

    ViewGraphicsContext context;
    GraphicsDataPtr graphics{&context};
    LXRect hitRect;
};

/// The topmost locked item of the view at a point of the pasteboard; invalid when there is none.
UIDRef LockedItemAt(const IControlView* view, const LXPoint& point, bool onBadge);

void InstallPicking();

} // namespace standin
