#pragma once

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/DataBase.h"

#include <memory>

/// On a tracker's boss: the feedback that is drawn over a layout view during the drag.
/// Points are on the pasteboard, flags are the tracker's timer flags, and a matrix, which may be null, says
/// what the drag has done to the items.
class ISprite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1618};

    /// Binds the sprite for one drag of the items, if any. Answers whether it will draw without flicker.
    virtual bool16 CreateSprite(IGraphicsContext* context, std::unique_ptr<UIDList> items, const LXPoint& start,
                                bool16 drawHandles) = 0;
    virtual void DestroySprite(IGraphicsContext* context) = 0;
    /// Switches the drawing of the items themselves off, or on again.
    virtual void DisableShapes(IGraphicsContext* context, bool16 disable) = 0;
    virtual bool16 Show(IGraphicsContext* context, const LXPoint& point, int32 flags,
                        const LXMatrix* matrix) = 0;
    /// The view has scrolled under the drag.
    virtual bool16 Scroll(IGraphicsContext* context, const LXPoint& delta, int32 flags,
                          const LXMatrix* matrix) = 0;
    virtual void Erase(IGraphicsContext* context, const LXPoint& point, int32 flags,
                       const LXMatrix* matrix) = 0;
    /// With keep the sprite draws the area afresh; without, it leaves that to the view.
    virtual void Hide(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix) = 0;
    virtual RECT GetDeviceBounds(IGraphicsContext* context, int32 flags, const LXMatrix* matrix) = 0;
    virtual void InvalidateBBox() = 0;
    /// True from CreateSprite to DestroySprite.
    virtual bool16 ValidSprite() const = 0;
    /// Whether showing it at the point would change anything.
    virtual bool16 NeedsUpdate(const LXPoint& point, int32 flags) const = 0;
};
