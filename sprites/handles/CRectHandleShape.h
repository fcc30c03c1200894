#pragma once

#include "sprites/handles/CHandleShape.h"

/// The handles of an item's box: one on each corner and each side, and one in the centre. A hit names path 0
/// and the handle's LXRect::PointIndex.
class GIZMOTRAY_EXPORT CRectHandleShape : public CHandleShape {
public:
    explicit CRectHandleShape(ILXUnknown* boss);

protected:
    void DrawHandlesImmediate(GraphicsData* graphics, IConcreteSelection* selection, int32 flags) override;
    void DrawPathImmediate(GraphicsData* graphics, int32 flags) override;
    LXRect GetBBoxImmediate(const LXMatrix& innerToDevice) override;
    /// Of handles that overlap, the lowest index wins.
    bool16 HitTestHandlesImmediate(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit) override;
    /// The centre handle counts as a part of the outline.
    bool16 HitTestPathImmediate(GraphicsData* graphics, const LXRect& hitRect) override;

private:
    bool CanHitBoxHandles(GraphicsData* graphics) const;
};

/// The same in the complement of the layer's colour, which tells a graphic from the frame around it.
class GIZMOTRAY_EXPORT CGraphicHandleShape : public CRectHandleShape {
public:
    explicit CGraphicHandleShape(ILXUnknown* boss);

protected:
    void SetHandleColor(GraphicsData* graphics, UID layer) override;
};
