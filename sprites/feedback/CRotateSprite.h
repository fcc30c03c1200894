#pragma once

#include "sprites/feedback/CSprite.h"

/// The sprite of a rotation: a cross at fAnchorPoint, which a subclass sets, and a line from there to the
/// point of the last show. Both are in whatever colour the port has.
class GIZMOTRAY_EXPORT CRotateSprite : public CSprite {
public:
    explicit CRotateSprite(ILXUnknown* boss) : CSprite(boss) {}

    /// A frame that is kept is composed without the cross and the line.
    void Hide(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix) override;

protected:
    LXRect GetTrackerBounds(IGraphicsContext* context, int32 flags) override;
    void DrawTrackerExtra(IGraphicsContext* context, int32 flags) override;

private:
    void AddCross(IGraphicsPort* port) const;

    bool16 fIsHiding = false;
};
