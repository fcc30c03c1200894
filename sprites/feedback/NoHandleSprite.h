#pragma once

#include "sprites/feedback/CSprite.h"

/// The sprite of a tracker that makes or resizes a frame. It shows the boss's path with a centre mark in place
/// of anchors, or each cell when IDynamicTrackerData says that a grid of frames is being made.
///
/// While the frame is as wide or as high as other items, it marks that side of each of them, and of the frame.
/// The frame is the boss's IResizePolygon, or else the rectangle from the drag's start to its current point.
class GIZMOTRAY_EXPORT NoHandleSprite : public CSprite {
public:
    explicit NoHandleSprite(ILXUnknown* boss) : CSprite(boss) {}

protected:
    /// The whole view, while there may be marks to draw or to remove.
    LXRect GetTrackerBounds(IGraphicsContext* context, int32 flags) override;
    void DrawSpriteHandles(IGraphicsContext* context, int32 flags, const LXMatrix* matrix) override;
    void CreateTrackerPaths(IGraphicsContext* context) override;
    void CreateHandlePaths(IGraphicsContext* context, bool16 withDirections) override;
    bool16 UseDisplayList(int32) override { return false; }

    /// Whether the last frame found items of the same size.
    int32 fSmartDimensionsShown = false;
};
