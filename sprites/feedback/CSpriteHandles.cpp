#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sprites/feedback/CSprite.h"
#include "sprites/feedback/SpriteSupport.h"
#include "windows/panorama/PanoramaUtils.h"

#include <ranges>

namespace {

constexpr LXReal kSelectionOutset = 2;
constexpr LXReal kStandOffOutset = 2;

InterfacePtr<IHandleShape> QueryHandleShape(bool16 forPoints, const UIDRef& item)
{
    return UtilsBoss::QueryUtils<IHandleShapeUtils>()->QueryHandleShape(forPoints, item);
}

} // namespace

void CSprite::DrawSpriteHandles(IGraphicsContext* context, int32 flags, const LXMatrix* matrix)
{
    if (!fDrawHandles || !HasItems())
        return;

    const SavedPortState saved{context->GetPort()};
    if (matrix)
        context->GetPort()->Concat(*matrix);
    GraphicsDataPtr graphics{context};
    for (const UID uid : *fItemList) {
        const UIDRef item{fItemList->GetDataBase(), uid};
        const auto handles = QueryHandleShape(fHandleVariant, item);
        if (!handles)
            continue;
        handles->DrawControlPointPath(graphics, flags);
        if (!UtilsBoss::QueryUtils<IPageItemUtils>()->IsStandOff(item))
            DrawCenterMarks(context, item, flags);
    }
}

void CSprite::DrawCenterX(IGraphicsPort* port, const LXPoint& center)
{
    static constexpr LXPoint kDots[] = {{-2, -2}, {-1, -1}, {0, 0},  {1, 1}, {2, 2},
                                        {-2, 2},  {-1, 1},  {1, -1}, {2, -2}};

    const DeviceSpace device{port};
    const LXPoint exact = device.ToDevice().Transform(center);
    const LXPoint pixel{std::floor(exact.x), std::floor(exact.y)};
    port->SetLineWidth(IGraphicsPort::kHairline);
    for (const LXPoint& dot : kDots)
        AddLine(port, pixel + dot, pixel + dot);
}

void CSprite::DrawSelection(IGraphicsContext* context)
{
    const auto highlighter = QuerySelectionInterface<ISelectionHighlighter>();
    if (!highlighter)
        return;

    DisableShapes(context, /*disable=*/true);
    highlighter->HighlightSelection(context, /*area=*/nullptr);
    DisableShapes(context, /*disable=*/false);
}

LXRect CSprite::GetSelectionBounds(IGraphicsContext* context)
{
    const auto suite = QueryViewSelectionInterface<IItemSuite>(fView);
    const ScopedRegion region = suite ? suite->CopySelectionRegion(context->GetView()) : nullptr;
    return region ? LXRect{GetRegionBounds(region.get())}.Grown(kSelectionOutset) : kZeroRect;
}

void CSprite::DrawSpriteShapes(IGraphicsContext* context, int32 flags)
{
    const InterfacePtr<IDrawMgr> drawMgr{context->GetPort()};
    if (!drawMgr || !fItemList)
        return;

    for (const UID item : *fItemList | std::views::reverse) {
        const auto geometry = Instantiate<IGeometry>({fItemList->GetDataBase(), item});
        if (!geometry)
            continue;
        const SavedPortState saved{context->GetPort()};
        context->GetPort()->Concat(geometry->GetInnerToPasteboardMatrix());
        drawMgr->Draw(geometry, context, flags);
    }
}

void CSprite::SetHiliteColor(UID layer)
{
    if (const auto color = LayerColorOf(fDataBase, layer))
        fHiliteColor = {color->red, color->green, color->blue};
    else if (fHiliteColor.size() < kRGBComponentCount)
        fHiliteColor = {0, 0, 0};
}

void CSprite::DisableHandleShapes(IGraphicsContext* context, bool16 disable)
{
    fHandlesDisabled = disable;
    if (!context || !IsFrontView(context->GetView()))
        return;
    if (const auto suite = QueryViewSelectionInterface<ICursorSuite>(context->GetView()))
        suite->SwitchHandlesOff(GraphicsDataPtr{context}, disable);
}

void CSprite::DisableShapes(IGraphicsContext* context, bool16 disable)
{
    const InterfacePtr<IDrawMgr> drawMgr{context->GetPort()};
    if (!drawMgr || !fItemList)
        return;
    for (const UID item : *fItemList | std::views::reverse)
        drawMgr->SetItemDisabled(item, disable);
}

LXRect CSprite::GetHandleDeviceBounds(IGraphicsContext* context, int32 flags, const LXMatrix* matrix)
{
    const bool isLive = flags & kLiveFlag;
    if (isLive && fHandlesDisabled)
        return kEmptyRect;

    const LXMatrix toDevice = OrIdentity(matrix) * context->GetTransform();
    if (const auto cached = FindCachedHandleBounds(toDevice, /*isDragged=*/matrix); cached && !isLive)
        return *cached;

    std::optional<LXRect> bounds;
    for (int32 i = 0; fItemList && i < fItemList->Length(); ++i) {
        if (const auto handles = QueryHandleShape(fHandleVariant, fItemList->GetRef(i))) {
            const LXRect painted = handles->GetPaintedHandleBounds(toDevice);
            bounds = bounds ? Union(*bounds, painted) : painted;
        }
    }
    fHandleBoundsCache = bounds.value_or(fHandleBoundsCache);
    fHandleBoundsMatrix = toDevice;
    return fHandleBoundsCache;
}

LXRect CSprite::GetStandOffBBox(IShape* shape, IGraphicsContext* context, int32, const LXRect& bounds)
{
    const auto standOff = QueryLinked<IStandOffLink, IShape>(shape);
    if (!standOff)
        return bounds;
    return standOff->GetPaintedBounds(context->GetTransform(), MatrixRecord{}).Grown(kStandOffOutset);
}

void CSprite::DrawCenterMarks(IGraphicsContext* context, const UIDRef& item, int32 flags)
{
    const auto geometry = Instantiate<IItemGeometry>(item);
    if (!geometry)
        return;

    IGraphicsPort* port = context->GetPort();
    const LXMatrix toPasteboard = InnerToPasteboardMatrix(geometry);
    const XorScope mode{context->GetPortExtension(), flags};
    SetHiliteColor(UtilsBoss::QueryUtils<ILayerOfItemUtils>()->GetLayerUID(Peek<IHierarchy>(geometry)));
    UseHiliteColor(port);
    port->NewPath();
    DrawCenterX(port, geometry->GetBoundingBox(toPasteboard).Center());

    const InterfacePtr<IPathGeometry> paths{geometry};
    if (fHandleVariant && paths && paths->GetPathCount() > 1)
        MarkLonePoints(port, paths, toPasteboard, /*exceptPath=*/PointSelector::kNone);
    port->Stroke();
}

/// A path of one point has no outline to show.
void CSprite::MarkLonePoints(IGraphicsPort* port, const IPathGeometry* paths, const LXMatrix& toPort,
                             int32 exceptPath)
{
    for (int32 path = paths->GetPathCount() - 1; path >= 0; --path) {
        if (path != exceptPath && paths->GetPointCount(path) == 1)
            DrawCenterX(port, toPort.Transform(paths->GetPoint(path, 0).anchor));
    }
}

void CSprite::UseHiliteColor(IGraphicsPort* port) const
{
    if (fHiliteColor.size() >= kRGBComponentCount)
        port->SetRGBColor({fHiliteColor[0], fHiliteColor[1], fHiliteColor[2]});
}

/// A drag that only moves the items moves their bounds by as much.
std::optional<LXRect> CSprite::FindCachedHandleBounds(const LXMatrix& toDevice, bool isDragged) const
{
    if (fHandleBoundsCache.IsEmpty())
        return std::nullopt;
    if (!isDragged)
        return fHandleBoundsMatrix.IsIdentity() ? std::optional{fHandleBoundsCache} : std::nullopt;

    const LXPoint move{toDevice.tx - fHandleBoundsMatrix.tx, toDevice.ty - fHandleBoundsMatrix.ty};
    if (fHandleBoundsMatrix * LXMatrix::Translation(move) != toDevice)
        return std::nullopt;
    return fHandleBoundsCache + move;
}
