/*
 * Adds a cross and a line to the drag's feedback. The bounds and the drawing are built from the
 * same AddCross and AddLine calls, and must change together, or parts of the feedback may not show
 * or may stay behind.
 */
#include "sprites/feedback/CRotateSprite.h"

#include "sprites/feedback/SpriteSupport.h"

// The flag is up just for the base class's Hide, so a frame composed during it gets nothing from
// DrawTrackerExtra.
void CRotateSprite::Hide(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix)
{
    fIsHiding = true;
    CSprite::Hide(context, keep, matrix);
    fIsHiding = false;
}

LXRect CRotateSprite::GetTrackerBounds(IGraphicsContext* context, int32)
{
    IGraphicsPort* port = context->GetPort();
    // A path left on the port would widen the bounds, so the measuring starts from an empty one
    // and leaves none.
    port->NewPath();
    AddCross(port);
    AddLine(port, fAnchorPoint, fCurrentPoint);
    port->SetLineWidth(IGraphicsPort::kHairline);
    const LXRect bounds = context->GetPortExtension()->GetPathBounds();
    port->NewPath();
    return context->GetTransform().Transform(bounds);
}

void CRotateSprite::DrawTrackerExtra(IGraphicsContext* context, int32 flags)
{
    if (fIsHiding)
        return;

    IGraphicsPort* port = context->GetPort();
    const XorScope mode{context->GetPortExtension(), flags};
    port->NewPath();
    AddCross(port);
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->Stroke();
    AddLine(port, fAnchorPoint, fCurrentPoint);
    port->Stroke();
}

void CRotateSprite::AddCross(IGraphicsPort* port) const
{
    // With the anchor at (100, 50), the arms run from 96 to 104 across and from 46 to 54 down.
    constexpr LXReal kArm = 4;
    AddLine(port, fAnchorPoint - LXPoint{kArm, 0}, fAnchorPoint + LXPoint{kArm, 0});
    AddLine(port, fAnchorPoint + LXPoint{0, kArm}, fAnchorPoint - LXPoint{0, kArm});
}
