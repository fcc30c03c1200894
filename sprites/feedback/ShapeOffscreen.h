#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/Offscreens.h"

/// Built on the stack for one drawing of a shape, it says which port to draw into. It holds no reference, and
/// uses no offscreen unless a subclass gives it one.
class GIZMOTRAY_EXPORT ShapeOffscreen {
public:
    ShapeOffscreen(IGraphicsContext* context, bool16 useOffscreen, LXRect bounds,
                   IKSOffscreenPortData* offscreen);
    ShapeOffscreen(const ShapeOffscreen&) = default;
    ShapeOffscreen& operator=(const ShapeOffscreen&) = default;
    virtual ~ShapeOffscreen() = default;

    bool16 IsOffscreenActive() const { return fOffscreen != nullptr; }
    InterfacePtr<IKSOffscreenPortData> QueryOffscreen() { return Hold(fOffscreen); }
    /// The port to draw into.
    InterfacePtr<IViewPort> QueryViewPort();
    /// The context's port; or, if that is an offscreen's, the one for which it stands.
    InterfacePtr<IViewPort> QueryContextViewPort();

protected:
    IKSOffscreenPortData* fOffscreen = nullptr;
    IViewPort* fViewPort;
    RECT fBounds{};
};
