#include "platform/host/DragDrop.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/LiveRedraw.h"
#include "platform/toolkit/WidgetUtils.h"
#include "sprites/feedback/CSprite.h"
#include "sprites/feedback/SpriteSupport.h"
#include "sprites/feedback/Ticks.h"
#include "windows/panorama/PanoramaUtils.h"

#include <ranges>

namespace {

/// What ClipToView makes of a rectangle that misses the view.
constexpr LXRect kOutOfView{32767, 32767, 32767, 32767};

void AddToRegion(HRGN region, HRGN other)
{
    if (other)
        CombineRgn(region, region, other, RGN_OR);
}

/// None when nothing is invalid.
ScopedRegion CopyInvalidRegionOf(const IControlView* view)
{
    const InterfacePtr<IViewInvalidation> invalidation{view};
    return invalidation ? invalidation->CopyInvalidRegion() : nullptr;
}

/// What the last scroll has uncovered: always a region.
ScopedRegion CopyUpdateRegionOf(const IControlView* view)
{
    const InterfacePtr<IViewInvalidation> invalidation{view};
    ScopedRegion region = invalidation ? invalidation->CopyUpdateRegion() : nullptr;
    return region ? std::move(region) : MakeRegion();
}

/// Draws into an offscreen as another context draws into the view.
class OffscreenContext : public KSOffscreenGraphicsContext {
public:
    OffscreenContext(const IKSOffscreenPortData* offscreen, const IGraphicsContext* like, IControlView* view,
                     HRGN clip)
        : KSOffscreenGraphicsContext(Peek<IViewPort>(offscreen), like->GetTransform(), view, clip)
    {
    }

    void BindDataBase() const
    {
        if (const InterfacePtr<IPortDataBaseBinding> binding{GetViewPort()})
            binding->Set(GetDataBase(DocumentShownIn(GetView())));
    }
};

/// Composes the text that flows around the dragged items.
void RefreshItemsBehindDrag(IDataBase* dataBase, IControlView* view)
{
    UIDList frames{dataBase};
    UtilsBoss::QueryUtils<ILayoutUtils>()->CollectFramesToRefresh(view, /*options=*/0, frames);
    if (frames.empty()) {
        if (const auto root = Instantiate<IRootRefresh>({dataBase, dataBase->GetAnchorUID()})) {
            const AutoUndoSequencePtr sequence{dataBase};
            root->Refresh();
        }
    }
    for (const UID uid : frames) {
        const auto frame = Instantiate<ITextFrame>({dataBase, uid});
        if (const InterfacePtr<IStrandPosition> strand{frame ? frame->QueryStory() : nullptr})
            strand->Refresh(IStrandPosition::kAllText, frame);
    }
}

/// The device bounds of all of the item's content, of which its frame shows a part; or empty.
LXRect GetUncroppedBounds(const IShape* item, const LXMatrix& toDevice)
{
    InterfacePtr<IHierarchy> content = QueryLinked<IRelatedItemLink, IHierarchy>(item);
    if (!content)
        content = InterfacePtr<IHierarchy>{item};
    if (content && !UtilsBoss::QueryUtils<IItemKindUtils>()->IsCroppable(content))
        content = content->GetChildCount() == 1 ? content->QueryChild(0) : nullptr;

    const InterfacePtr<ILiveRedrawBounds> whole{content};
    if (!whole)
        return kEmptyRect;
    const LXRect bounds = (InnerToPasteboardMatrix(content) * toDevice).Transform(whole->Get());
    return bounds.IsEmpty() ? kEmptyRect : bounds.Grown(1);
}

} // namespace

/// The pixels that one frame replaces.
struct CSprite::RefreshArea {
    ScopedRegion region = MakeRegion();
    RECT bounds{};

    RefreshArea(const RECT& lastFrame, const RECT& frame)
    {
        Add(lastFrame);
        Add(frame);
    }

    void Add(const RECT& rect)
    {
        if (IsRectEmpty(&rect))
            return;
        AddToRegion(region.get(), MakeRegion(rect).get());
        UnionRect(&bounds, &bounds, &rect);
    }

    /// Where a frame can have left marks: a hairline on its edge covers the pixels beyond.
    RECT ReachOf(RECT frame) const
    {
        InflateRect(&frame, 1, 1);
        IntersectRect(&frame, &frame, &bounds);
        return frame;
    }
};

void CSprite::ShowFirstTime(IGraphicsContext* context, const LXPoint& point, int32 flags,
                            const LXMatrix* matrix)
{
    LXRect bounds{GetDeviceBounds(context, flags, matrix)};
    AddInvalidOffscreenBounds(fView, &bounds);
    AddInvalidLayoutBounds(fView, &bounds);
    ClipToView(context, bounds);
    fDeviceRect = ToSys(bounds);

    if (!context || !fShapesOffscreen || !FindCompositeOffscreen(context))
        return;

    const ScopedRegion clip = MakeRegion(fDeviceRect);
    DrawShapesFirstTime(context, flags, clip.get());
    if (!CopyShapesToComposite(fDeviceRect, /*clip=*/nullptr, IPortObject::kPlainCopy, /*label=*/nullptr))
        return;
    OffscreenContext composite{fCompositeOffscreen, context, fView, clip.get()};
    composite.BindDataBase();
    DrawFeedback(&composite, flags, matrix, /*withSelection=*/fIsFrontView);
    DrawSmartGuides(&composite, point, matrix);
    Blit(fDeviceRect, /*clip=*/nullptr);
}

/// The view's second offscreen, asked for once. Without one, the sprite is in low-memory mode from then on.
bool CSprite::FindCompositeOffscreen(IGraphicsContext* context)
{
    if (const InterfacePtr<IViewOffscreenService> service{fView}; service && !fCompositeOffscreen)
        fCompositeOffscreen = service->QuerySecondOffscreen(context).Surrender();
    if (!fCompositeOffscreen)
        fNoOffscreen = true;
    return fCompositeOffscreen != nullptr;
}

/// A live drag draws the items where they are going; any other draws what lies behind them.
void CSprite::DrawShapesFirstTime(IGraphicsContext* context, int32 flags, HRGN clip)
{
    if (!(flags & kLiveFlag))
        return DrawBackgroundFirstTime(context);

    OffscreenContext shapes{fShapesOffscreen, context, fView, clip};
    shapes.BindDataBase();
    fDrawFlags |= flags;
    DrawShapes(&shapes, clip, /*disable=*/false);
}

void CSprite::ShowSprite(IGraphicsContext* context, const LXPoint& point, int32 flags, const LXMatrix* matrix)
{
    if (!context || !fShapesOffscreen || !fCompositeOffscreen)
        return;

    LXRect selection = GetSelectionBounds(context);
    RECT frame = GetDeviceBounds(context, flags, matrix);
    if (!selection.IsEmpty()) {
        ClipToView(context, selection);
        const RECT selected = ToSys(selection);
        UnionRect(&frame, &frame, &selected);
    }
    ClipToView(context, &frame);

    RefreshArea area{fDeviceRect, frame};
    fDeviceRect = area.ReachOf(frame);
    if (!(flags & kLiveFlag))
        fLiveRedrawItem = false;
    else if (fIsFrontView)
        RedrawLive(context, point, flags, area);

    if (!CopyShapesToComposite(area.bounds, area.region.get(), IPortObject::kFrameCopy, "CSprite::ShowSprite"))
        return;
    OffscreenContext composite{fCompositeOffscreen, context, fView, area.region.get()};
    DrawFeedback(&composite, flags, matrix, /*withSelection=*/fIsFrontView);
    if (fIsFrontView)
        DrawSmartGuides(&composite, point, matrix);
    Blit(area.bounds, area.region.get());
}

void CSprite::ScrollSprite(IGraphicsContext* context, const LXPoint& delta, int32 flags, const LXMatrix* matrix)
{
    if (!context || !fShapesOffscreen || !fCompositeOffscreen || delta == kZeroPoint)
        return;

    const ScopedRegion region = CopyUpdateRegionOf(fView);
    const LXPoint scale = context->GetTransform().GetScale();
    if (!IsRectEmpty(&fDeviceRect)) {
        // The last frame has moved with the view's pixels.
        fDeviceRect =
            ToSys(LXRect{fDeviceRect} - LXPoint{std::trunc(delta.x * scale.x), std::trunc(delta.y * scale.y)});
        AddToRegion(region.get(), MakeRegion(fDeviceRect).get());
        fDeviceRect.right = fDeviceRect.left;
    }
    if (flags & kLiveFlag) {
        fDeviceRect = GetDeviceBounds(context, flags, matrix);
        LXRect live{fDeviceRect};
        live.Inset(-scale.x, -(scale.y + 1));
        ClipToView(context, live);
        AddToRegion(region.get(), MakeRegion(ToSys(live)).get());
    }
    RECT box = GetRegionBounds(region.get());
    ClipToView(context, &box);

    RedrawScrolledShapes(context, flags, region.get());
    if (!CopyShapesToComposite(box, region.get(), IPortObject::kScrollCopy, "CSprite::ScrollSprite"))
        return;
    OffscreenContext composite{fCompositeOffscreen, context, fView, region.get()};
    DrawSelection(&composite);
    Blit(box, region.get());
}

void CSprite::HideSprite(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix)
{
    if (!context)
        return;

    LXRect bounds = GetShapeDeviceBounds(context, kNoFlags);
    bounds = UnionOfAreas(bounds, GetTrackerBounds(context, kNoFlags));
    bounds = UnionOfAreas(bounds, GetHandleDeviceBounds(context, kNoFlags, matrix));
    bounds = UnionOfAreas(bounds, GetSelectionBounds(context));
    ClipToView(context, bounds);
    if (!keep || !fShapesOffscreen) {
        if (const InterfacePtr<IViewInvalidation> invalidation{fView})
            invalidation->InvalidateArea(bounds, /*withContent=*/true);
        return;
    }

    const RECT frame = ToSys(bounds);
    const RefreshArea area{fDeviceRect, frame};
    if (const auto prefs = QuerySessionService<IDragDropController>(); prefs && prefs->RedrawsShapesLive())
        DrawIntoShapesOffscreen(context, area.region.get());

    if (!CopyShapesToComposite(area.bounds, /*clip=*/nullptr, IPortObject::kPlainCopy, /*label=*/nullptr))
        return;
    OffscreenContext composite{fCompositeOffscreen, context, fView, area.region.get()};
    DrawFeedback(&composite, kNoFlags, matrix, /*withSelection=*/true);
    fDeviceRect = area.ReachOf(frame);
    Blit(area.bounds, /*clip=*/nullptr);
}

void CSprite::ShowLowMemory(IGraphicsContext* context, const LXPoint&, int32 flags, const LXMatrix* matrix)
{
    DrawByXor(context, flags, matrix);
    fDeviceRect = GetDeviceBounds(context, flags, matrix);
}

void CSprite::ShowLowMemoryFirstTime(IGraphicsContext* context, const LXPoint& point, int32 flags,
                                     const LXMatrix* matrix)
{
    EraseAndRedrawShapes(context, point, flags, matrix);
    DrawByXor(context, flags, matrix);
    DrawSmartGuides(context, point, matrix);
}

void CSprite::ScrollLowMemory(IGraphicsContext* context, const LXPoint& delta, int32, const LXMatrix*)
{
    if (IsRectEmpty(&fDeviceRect))
        return;

    const LXPoint scale = context->GetTransform().GetScale();
    LXRect area = LXRect{fDeviceRect} - LXPoint{delta.x * scale.x, delta.y * scale.y};
    ClipToView(context, area);
    const ScopedRegion region = CopyUpdateRegionOf(fView);
    AddToRegion(region.get(), MakeRegion(ToSys(area)).get());
    area = LXRect{GetRegionBounds(region.get())};
    ClipToView(context, area);

    const SavedPortState saved{context->GetPort()};
    context->GetPort()->ClipToRect(context->GetInverseTransform().Transform(area));
    DrawShapes(context, region.get(), /*disable=*/false);
}

void CSprite::HideLowMemory(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix)
{
    if (!keep)
        return HideSprite(context, /*keep=*/false, matrix);

    const InterfacePtr<IDrawMgr> drawMgr{context ? context->GetPort() : nullptr};
    if (!drawMgr || !fItemList)
        return;
    for (const UID item : *fItemList | std::views::reverse) {
        if (const auto shape = Instantiate<IShape>({fItemList->GetDataBase(), item}))
            drawMgr->Draw(shape, context, GetDrawFlags());
    }
}

void CSprite::EraseAndRedrawShapes(IGraphicsContext* context, const LXPoint&, int32 flags, const LXMatrix*)
{
    LXRect area = GetShapeDeviceBounds(context, flags);
    area = UnionOfAreas(area, GetTrackerBounds(context, flags));
    area = UnionOfAreas(area, GetHandleDeviceBounds(context, flags, /*matrix=*/nullptr));
    AddInvalidLayoutBounds(fView, &area);
    ClipToView(context, area);

    const SavedPortState saved{context->GetPort()};
    context->GetPort()->ClipToRect(context->GetInverseTransform().Transform(area));
    DrawShapes(context, MakeRegion(ToSys(area)).get(), /*disable=*/false);
    if (IsFrontView(context->GetView()))
        DrawSelection(context);
    fDeviceRect = ToSys(area);
}

void CSprite::DrawShapes(IGraphicsContext* context, HRGN clip, bool16 disable)
{
    const InterfacePtr<IDrawMgr> drawMgr{context->GetPort()};
    if (!fView || !drawMgr || drawMgr->IsDrawingOff())
        return;

    if (disable)
        DisableShapes(context, /*disable=*/true);
    {
        const DrawBracket bracket{QueryViewDrawHelper(context->GetView()), context->GetPortExtension()};
        const ScopedRegion invalid = CopyInvalidRegionOf(fView);
        if (invalid && !fNoOffscreen)
            Peek<IViewInvalidation>(fView)->Validate();
        const bool clips = invalid && clip;
        if (clips) {
            AddToRegion(invalid.get(), clip);
            drawMgr->PushClip(invalid.get());
        }

        const LXRect invalidBox{GetRegionBounds(invalid.get())};
        DrawSpreads(context, drawMgr,
                    invalidBox.IsEmpty() ? fView->GetShownContent()
                                         : context->GetInverseTransform().Transform(invalidBox));
        if (clips)
            drawMgr->PopClip();
    }
    if (disable)
        DisableShapes(context, /*disable=*/false);
}

LXRect CSprite::GetShapeDeviceBounds(IGraphicsContext* context, int32 flags)
{
    const auto first = HasItems() ? Instantiate<IShape>(fItemList->GetRef(0)) : nullptr;
    if (!first)
        return kZeroRect;

    const LXMatrix toDevice = context->GetTransform();
    LXRect bounds = first->GetPaintedBounds(toDevice, MatrixRecord{});
    bounds = Union(bounds, GetStandOffBBox(first, context, flags, bounds));
    if (fLiveRedrawItem && (flags & kLiveFlag))
        bounds = UnionOfAreas(bounds, GetUncroppedBounds(first, toDevice));

    for (int32 i = 1; i < fItemList->Length(); ++i) {
        if (const auto shape = Instantiate<IShape>(fItemList->GetRef(i))) {
            bounds = Union(bounds, shape->GetPaintedBounds(toDevice, MatrixRecord{}));
            bounds = Union(bounds, GetStandOffBBox(shape, context, flags, bounds));
        }
    }
    return bounds;
}

void CSprite::ClipToView(IGraphicsContext*, LXRect& rect)
{
    if (fView)
        rect = Intersection(rect, LXRect{fView->GetBBox()}, kOutOfView);
}

void CSprite::ClipToView(IGraphicsContext*, RECT* rect)
{
    if (!fView)
        return;
    const RECT frame = fView->GetBBox();
    IntersectRect(rect, rect, &frame);
}

void CSprite::AddInvalidLayoutBounds(IControlView* view, LXRect* bounds)
{
    if (const InterfacePtr<IViewInvalidation> invalidation{view})
        *bounds = UnionOfAreas(*bounds, invalidation->GetInvalidBounds());
}

void CSprite::AddInvalidOffscreenBounds(IControlView* view, LXRect* bounds)
{
    if (const InterfacePtr<IViewOffscreenService> service{view}; service && service->GetHeldView() != view)
        *bounds = UnionOfAreas(*bounds, LXRect{view->GetBBox()});
}

void CSprite::DrawBackgroundFirstTime(IGraphicsContext* context)
{
    const InterfacePtr<IViewOffscreenService> service{context->GetView()};
    if (!service)
        return;

    if (service->GetHeldView() != fView) {
        if (const InterfacePtr<IViewInvalidation> invalidation{fView})
            invalidation->Reset();
        DrawIntoShapesOffscreen(context, /*clip=*/nullptr);
        service->SetHeldView(fView);
        return;
    }

    const ScopedRegion stale = CopyInvalidRegionOf(fView);
    const LXRect invalidBox{GetRegionBounds(stale.get())};
    if (invalidBox.IsEmpty())
        return;

    LXRect area = UnionOfAreas(invalidBox, GetShapeDeviceBounds(context, kNoFlags));
    ClipToView(context, area);
    AddToRegion(stale.get(), MakeRegion(ToSys(area)).get());
    DrawIntoShapesOffscreen(context, stale.get());
}

void CSprite::DrawIntoShapesOffscreen(IGraphicsContext* context, HRGN clip)
{
    OffscreenContext shapes{fShapesOffscreen, context, fView, clip};
    DrawShapes(&shapes, clip, /*disable=*/false);
}

void CSprite::DrawSpreads(IGraphicsContext* context, IDrawMgr* drawMgr, const LXRect& area)
{
    const auto layoutUtils = UtilsBoss::QueryUtils<ILayoutUtils>();
    const UIDList spreads = layoutUtils->GetSpreadsIn(fView, area);
    GraphicsDataPtr graphics{context};
    const auto events = QuerySessionService<IDrawEventService>();
    const auto announce = [&](ClassID event, int32 index) {
        if (events && !spreads.empty())
            events->Announce(event, Instantiate<IShape>(spreads.GetRef(index)), graphics, GetDrawFlags());
    };

    announce(IDrawEventService::kBeforeSpreadsEvent, 0);
    layoutUtils->DrawPasteboard(context, DocumentShownIn(fView), area, spreads);
    for (const UID uid : spreads) {
        const auto spread = Instantiate<IShape>({spreads.GetDataBase(), uid});
        if (!spread)
            continue;
        const SavedPortState saved{context->GetPort()};
        if (const InterfacePtr<IGeometry> geometry{spread})
            context->GetPort()->Concat(geometry->GetInnerToParentMatrix());
        drawMgr->Draw(spread, context, GetDrawFlags());
    }
    announce(IDrawEventService::kAfterSpreadsEvent, spreads.Length() - 1);
}

void CSprite::RedrawLive(IGraphicsContext* context, const LXPoint& point, int32 flags, RefreshArea& area)
{
    const uint32 now = GetCurrentTicks();
    if (const auto grids = UtilsBoss::QueryUtils<IGridPrefsUtils>(); grids && fDataBase)
        grids->PrepareLiveRedraw(fDataBase);

    ScopedRegion refreshed;
    if (fDataBase && IsRefreshDue(flags, now)) {
        fLastRefreshTicks = now;
        fLastRefreshPoint = point;
        RefreshItemsBehindDrag(fDataBase, fView);

        LXRect changed = GetShapeDeviceBounds(context, flags);
        changed = UnionOfAreas(changed, LXRect{GetRegionBounds(CopyInvalidRegionOf(fView).get())});
        ClipToView(context, changed);
        refreshed = MakeRegion(ToSys(changed));
        area.Add(ToSys(changed));
    }
    fDrawFlags |= flags;
    DrawIntoShapesOffscreen(context, refreshed ? refreshed.get() : area.region.get());
}

bool CSprite::IsRefreshDue(int32 flags, uint32 now) const
{
    if (flags & kAtOnceFlag)
        return true;
    if (const auto prefs = QuerySessionService<IDragDropController>(); !prefs || !prefs->AllowsLiveRedraw())
        return false;
    return fLastRefreshTicks == 0 ? now - fStartTicks > kFirstRefreshDelay
                                  : now - fLastRefreshTicks > kRefreshInterval;
}

void CSprite::RedrawScrolledShapes(IGraphicsContext* context, int32 flags, HRGN refreshed)
{
    const bool isLive = flags & kLiveFlag;
    const ScopedRegion invalid = isLive ? nullptr : CopyInvalidRegionOf(fView);
    if (const InterfacePtr<IViewInvalidation> invalidation{fView}) {
        invalidation->Validate();
        invalidation->ClearUpdateRegion();
    }

    if (isLive)
        DrawIntoShapesOffscreen(context, refreshed);
    else if (!LXRect{GetRegionBounds(invalid.get())}.IsEmpty())
        DrawIntoShapesOffscreen(context, invalid.get());
}

void CSprite::DrawFeedback(IGraphicsContext* context, int32 flags, const LXMatrix* matrix, bool withSelection)
{
    DrawSpriteHandles(context, flags, matrix);
    if (withSelection)
        DrawSelection(context);
    DrawTrackerExtra(context, flags);
}

void CSprite::DrawByXor(IGraphicsContext* context, int32 flags, const LXMatrix* matrix)
{
    DrawFeedback(context, flags | kXorFlag, matrix, /*withSelection=*/false);
}

/// False when there are no pixels to compose a frame in.
bool CSprite::CopyShapesToComposite(const RECT& area, HRGN clip, IPortObject::TransferMode mode,
                                    const char* label)
{
    IPortObject* composite = fCompositeOffscreen ? fCompositeOffscreen->GetPortObject() : nullptr;
    if (!composite)
        return false;
    if (const IPortObject* shapes = fShapesOffscreen->GetPortObject())
        shapes->CopyTo(composite, area, area, LXMatrix{}, clip, mode, label);
    return true;
}

void CSprite::Blit(const RECT& area, HRGN clip)
{
    UtilsBoss::QueryUtils<IWidgetUtils>()->CopyToView(fView, area, fCompositeOffscreen->GetPortObject(), area,
                                                      LXMatrix{}, clip);
}
