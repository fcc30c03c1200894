/*
 * Draws, bounds and hit-tests handles that are all derived from one rectangle, the bounding box of
 * fGeometry in inner coordinates. An item without geometry paints nothing, hits nothing and has
 * empty bounds. The handles are tested one by one as pasteboard points, while the outline is
 * tested as a path built in the port.
 */
#include "sprites/handles/CRectHandleShape.h"

#include "platform/host/selection/SelectionUtils.h"
#include "sprites/handles/HandlePainting.h"

namespace {

constexpr LXReal kBoxHandleSize = 5;
constexpr LXReal kCenterHandleSize = 3;
constexpr int32 kCenterHitTolerance = 2;

} // namespace

CRectHandleShape::CRectHandleShape(ILXUnknown* boss) : CHandleShape(boss) {}

void CRectHandleShape::DrawHandlesImmediate(GraphicsData* graphics, IConcreteSelection*, int32)
{
    if (!fGeometry)
        return;

    const auto marks = UtilsBoss::QueryUtils<IHandlePathUtils>();
    IGraphicsPort* port = graphics->GetPort();
    IPortExtension* extension = graphics->GetPortExtension();
    const LXRect box = fGeometry->GetBoundingBox();

    port->NewPath();
    marks->AddBoxHandles(extension, port, box, kBoxHandleSize, IHandlePathUtils::kForDrawing);
    FillWhiteAndStroke(port);

    if (ShowsCenterHandle()) {
        // Keeps the hollow box handles out of this fill, which paints the centre solid in the
        // port's colour.
        port->NewPath();
        marks->AddSquare(extension, port, box.Center(), kCenterHandleSize, IHandlePathUtils::kForDrawing);
        port->Fill();
    }
}

void CRectHandleShape::DrawPathImmediate(GraphicsData* graphics, int32 flags)
{
    if (!fGeometry)
        return;

    IGraphicsPort* port = graphics->GetPort();
    port->RectPath(fGeometry->GetBoundingBox());
    if (!(flags & kKeepPortState))
        port->SetLineWidth(IGraphicsPort::kHairline);
    port->Stroke();
}

LXRect CRectHandleShape::GetBBoxImmediate(const LXMatrix& innerToDevice)
{
    if (!fGeometry)
        return kEmptyRect;

    const LXRect box = innerToDevice.Transform(fGeometry->GetBoundingBox());
    // A box with no size at all takes no room. One with a single zero side does: 0 by 50 grows by
    // 5 on every side to 10 by 60.
    return box.Dimensions() == kZeroPoint ? box : box.Grown(kHandleReach);
}

bool16 CRectHandleShape::HitTestHandlesImmediate(GraphicsData* graphics, const LXRect& hitRect,
                                                 PointSelector* hit)
{
    if (!CanHitBoxHandles(graphics))
        return false;

    const LXRect box = fGeometry->GetBoundingBox();
    // The centre is last in index order, so on a box so small that its handles overlap, a corner
    // or side handle is hit before it.
    const int32 last = ShowsCenterHandle() ? LXRect::kCenter : LXRect::kLeftBottom;
    for (int32 i = 0; i <= last; ++i) {
        const LXRect::PointIndex index = LXRect::IndexToPointIndex(i);
        if (HitTestOneHandle(graphics, hitRect, TransformInnerPointToPasteboard(this, box.GetPoint(index)),
                             index)) {
            *hit = {0, i, kAnchorPoint, hit->bossClass};
            return true;
        }
    }
    return false;
}

bool16 CRectHandleShape::HitTestPathImmediate(GraphicsData* graphics, const LXRect& hitRect)
{
    if (!fGeometry)
        return false;

    graphics->GetPort()->RectPath(fGeometry->GetBoundingBox());
    const bool isOnOutline = graphics->GetPortExtension()->PathOutlineHits(hitRect);
    graphics->GetPort()->NewPath();
    if (isOnOutline)
        return true;

    // The centre is tested with a single point: a hit rectangle from 10 to 14 both ways counts as
    // (12, 12), which is then taken out of device space.
    const LXPoint point = graphics->GetInverseTransform().Transform(hitRect.Center());
    return UtilsBoss::QueryUtils<ICenterHandleUtils>()->IsOnCenterHandle(graphics->GetView(), fGeometry, point,
                                                                         kCenterHitTolerance);
}

bool CRectHandleShape::CanHitBoxHandles(GraphicsData* graphics) const
{
    const auto suite = QueryViewSelectionInterface<ICursorSuite>(graphics->GetView());
    if (suite && suite->AreHandlesOff(graphics))
        return false;
    // HitTestHandlesImmediate reads the box with no null check of its own and relies on this one.
    return fGeometry && !UtilsBoss::QueryUtils<IBoundingBoxUtils>()->BarsBoxHandles(fGeometry);
}

CGraphicHandleShape::CGraphicHandleShape(ILXUnknown* boss) : CRectHandleShape(boss) {}

void CGraphicHandleShape::SetHandleColor(GraphicsData* graphics, UID layer)
{
    // A layer colour of (0.2, 0.5, 1) gives (0.8, 0.5, 0). When no layer colour is found, the port
    // keeps the one it has.
    if (const auto color = GetLayerColor(layer))
        graphics->GetPort()->SetRGBColor({1 - color->red, 1 - color->green, 1 - color->blue});
}
