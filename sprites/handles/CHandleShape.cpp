/*
 * Draws and hit-tests the path and handles of a page item, computes the area they cover, and picks
 * the tracker that a click on them starts. Adornments take part in each of these: some come before
 * the item's own handles and some after, and text frame ports lie in between. Drawing goes from
 * the bottom up and hit-testing from the top down, so the thing seen on top is the one that is
 * hit. The PointSelector filled by HitTest is what QueryTracker later uses to choose between
 * adornment, port, resize and move trackers. Drawing and hit-testing both switch the port to the
 * item's inner coordinates and put it back afterwards.
 */
#include "sprites/handles/CHandleShape.h"

#include "platform/host/tracking/Tools.h"
#include "platform/host/tracking/TrackerData.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

constexpr auto kBeforeHandles = IAdornmentHandleShape::kBeforeHandles;
constexpr auto kAfterHandles = IAdornmentHandleShape::kAfterHandles;
constexpr auto kAnyOrder = IAdornmentHandleShape::kAnyOrder;

constexpr LXReal kHandleHitOutset = 2;
constexpr LXReal kPaintedBoundsOutset = 1;

/// Keeps a port in an item's inner coordinates, and in the drawing mode that the flags ask for.
class DrawingScope {
public:
    // The extension is fetched only for exclusive-or drawing, so a null fXorPort means that the
    // mode is left alone at both ends.
    DrawingScope(const ILXUnknown* item, GraphicsData* graphics, int32 flags)
        : fSaved(graphics->GetPort()),
          fXorPort(flags & IHandleShape::kDrawXor ? graphics->GetPortExtension() : nullptr)
    {
        IGraphicsPort* port = graphics->GetPort();
        if (!TransformFromRoot(item, port)) {
            // Restoring drops whatever the failed attempt left on the port. Saving again keeps
            // saves and restores in balance for fSaved, and the item's matrix is then added to the
            // untouched state.
            port->RestoreState();
            port->SaveState();
            port->Concat(InnerToPasteboardMatrix(item));
        }
        if (fXorPort)
            fXorPort->SetXorMode(true);
    }

    ~DrawingScope()
    {
        // Runs before fSaved is destroyed, so the mode is switched off while the port still has
        // this scope's state.
        if (fXorPort)
            fXorPort->SetXorMode(false);
    }

private:
    SavedPortState fSaved;
    IPortExtension* fXorPort;
};

InterfacePtr<ITracker> QueryRegisteredTracker(ClassID objectClass, ClassID kind)
{
    const auto registry = QuerySessionService<ITrackerRegistry>();
    return registry ? registry->QueryTracker(objectClass, kind) : nullptr;
}

InterfacePtr<ITracker> FindMoveTracker(const ILXUnknown* item, bool isSpecialItem)
{
    // Tries three registrations in turn: the special one if the item calls for it, then that of
    // the item's class, then that of the pointer tool. A special item without a registered special
    // tracker therefore still gets an ordinary one.
    if (auto tracker =
            isSpecialItem ? QueryRegisteredTracker(kSpecialMoveClass, kSpecialMoveTrackerKind) : nullptr)
        return tracker;
    if (auto tracker = QueryRegisteredTracker(GetClass(item), kMoveTrackerKind))
        return tracker;

    const auto tool = QueryPointerTool();
    return tool ? QueryRegisteredTracker(GetClass(tool), kMoveTrackerKind) : nullptr;
}

void SetUpAt(ITracker* tracker, IControlView* view, const LXPoint& where)
{
    // The order matters: the context is found from the point, the snapping from the context, and
    // the tracker needs both.
    const auto utils = UtilsBoss::QueryUtils<ITrackerSetupUtils>();
    const auto context = utils->QueryItemContext(view, where);
    tracker->SetupTracker(view, utils->QuerySnapTo(context), context);
}

void GiveResizeData(const ITracker* tracker, const UIDRef& item, const PointSelector& hit, bool hideOriginal)
{
    if (InterfacePtr<IResizeTrackerData> data{tracker})
        data->Set(new UIDList{item}, hit, hideOriginal);
}

} // namespace

// Either pointer may be null for a boss without that interface, so the methods test them before
// use.
CHandleShape::CHandleShape(ILXUnknown* boss)
    : CLXUnknown(boss), fGeometry(Peek<IItemGeometry>(boss)), fAdornments(Peek<IAdornmentList>(boss))
{
}

void CHandleShape::DrawHandleShape(GraphicsData* graphics, IConcreteSelection* selection, int32 flags)
{
    // Looked up before the scope is opened, so for an item that isn't to be drawn the port isn't
    // touched at all.
    const UID layer = GetLayerToDraw(graphics, flags);
    if (!layer.IsValid())
        return;

    const DrawingScope scope{this, graphics, flags};
    SetHandleColor(graphics, layer);
    // The calls run from the bottom layer to the top one. HitTest goes through the same layers in
    // reverse, so a change of order here needs one there.
    DrawAdornments(kBeforeHandles, graphics, selection, flags);
    DrawPathImmediate(graphics, flags);
    DrawHandlesImmediate(graphics, selection, flags);
    if (const auto portState = UtilsBoss::QueryUtils<ITextFramePortUtils>()->GetPortState(this))
        DrawTextFrameHandles(graphics, flags, *portState);
    DrawAdornments(kAfterHandles, graphics, selection, flags);
}

void CHandleShape::DrawControlPointPath(GraphicsData* graphics, int32 flags)
{
    const UID layer = GetLayerToDraw(graphics, flags);
    if (!layer.IsValid())
        return;

    const DrawingScope scope{this, graphics, flags};
    // With kKeepPortState the caller's colour is used for the path, and fHandleColor isn't updated
    // either.
    if (!(flags & kKeepPortState))
        SetHandleColor(graphics, layer);
    DrawAdornmentControlPointPath(kBeforeHandles, graphics, flags);
    DrawPathImmediate(graphics, flags);
    DrawAdornmentControlPointPath(kAfterHandles, graphics, flags);
}

bool16 CHandleShape::HitTest(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit,
                             bool16 testTextFramePorts)
{
    // Ports count only if the item has a port state and the caller asks for them. Being a lambda,
    // the test isn't run when an adornment on top has already been hit.
    const auto hitsPort = [&] {
        return UtilsBoss::QueryUtils<ITextFramePortUtils>()->GetPortState(this) && testTextFramePorts &&
               HitTestTextFrameHandles(graphics, hitRect, hit, /*flags=*/0);
    };

    const SavedPortState saved{graphics->GetPort()};
    graphics->GetPort()->Concat(InnerToPasteboardMatrix(this));
    // The || stops at the first hit, so what was drawn last wins and nothing below it gets to
    // overwrite the selector.
    return HitTestAdornment(kAfterHandles, graphics, hitRect, hit, testTextFramePorts) || hitsPort() ||
           HitTestHandlesImmediate(graphics, hitRect, hit) ||
           HitTestAdornment(kBeforeHandles, graphics, hitRect, hit, testTextFramePorts);
}

bool16 CHandleShape::HitTestControlPointPath(GraphicsData* graphics, const LXRect& hitRect)
{
    const SavedPortState saved{graphics->GetPort()};
    graphics->GetPort()->Concat(InnerToPasteboardMatrix(this));
    return HitTestPathImmediate(graphics, hitRect) ||
           HitTestAdornmentControlPointPath(kAnyOrder, graphics, hitRect);
}

void CHandleShape::GetControlPointPathOutlineInfo(IOutlineInfo* outline)
{
    // Returns before Begin, so without geometry the outline gets no calls at all. Otherwise it is
    // the bounding box in inner coordinates, from the left top by way of the right side.
    if (!fGeometry)
        return;

    const LXRect box = fGeometry->GetBoundingBox();
    outline->Begin();
    outline->MoveTo(box.LeftTop());
    for (const auto corner : {LXRect::kRightTop, LXRect::kRightBottom, LXRect::kLeftBottom})
        outline->LineTo(box.GetPoint(corner));
    outline->Close();
    outline->End();
}

LXRect CHandleShape::GetPaintedHandleBounds(const LXMatrix& pasteboardToDevice)
{
    const LXMatrix innerToDevice = InnerToPasteboardMatrix(this) * pasteboardToDevice;
    // Kept apart from the copy that includes the ports, because the adornments are to start from
    // the item's own handles. The two results are joined below.
    const LXRect ownBounds = GetBBoxImmediate(innerToDevice);
    LXRect withPorts = ownBounds;
    AddTextFrameHandleWidth(pasteboardToDevice, &withPorts);

    const LXRect bounds =
        UnionOfAreas(GetPaintedAdornmentBounds(kAnyOrder, ownBounds, innerToDevice), withPorts);
    // An empty rectangle must stay empty: grown by 1 it would be a small area of its own, and
    // Inval would no longer see that there is nothing to redraw. A span from 10 to 110 becomes 9
    // to 111.
    return bounds.IsEmpty() ? bounds : bounds.Grown(kPaintedBoundsOutset);
}

void CHandleShape::Inval(GraphicsData* graphics, ClassID, int32)
{
    // The graphics' transform is taken as pasteboard to device here, so the port must not yet be
    // in the item's inner coordinates.
    const LXRect bounds = GetPaintedHandleBounds(graphics->GetTransform());
    if (IViewInvalidation* invalidation = graphics->GetInvalidation(); invalidation && !bounds.IsEmpty())
        invalidation->InvalidateArea(bounds, /*withContent=*/true);
}

InterfacePtr<ITracker> CHandleShape::QueryTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                  const PointSelector& hit)
{
    // Adornments and ports come first, since they may claim a hit that would otherwise count as
    // one of the item's handles.
    if (auto tracker = QueryAdornmentOrPortTracker(view, where, flags, hit))
        return tracker;

    // Only the centre point of path 0 moves the item. Any other hit, even a centre index on
    // another path, goes on to the resize tracker.
    const bool isCenter = hit.kind == kAnchorPoint && hit.point == LXRect::kCenter && hit.path == 0;
    if (!isCenter)
        return QueryHandleTracker(kResizeTrackerKind, view, where, hit);
    return QueryMoveTracker(view, where, flags,
                            UtilsBoss::QueryUtils<IPageItemUtils>()->TestItem(GetUIDRef(this)));
}

void CHandleShape::SetHandleColor(GraphicsData* graphics, UID layer)
{
    // Without a colour for the layer, the port and fHandleColor both keep what they had, so the
    // two stay in step.
    if (const auto color = GetLayerColor(layer)) {
        fHandleColor = *color;
        graphics->GetPort()->SetRGBColor(*color);
    }
}

bool16 CHandleShape::HitTestOneHandle(GraphicsData* graphics, const LXRect& hitRect, const LXPoint& handle,
                                      LXRect::PointIndex)
{
    // The handle is a point in inner coordinates and hitRect is in device units. The outset is
    // added after the transform, so the target keeps its size at each zoom: a handle at device
    // (100, 50) covers 98 to 102 by 48 to 52.
    return graphics->GetTransform().Transform(LXRect{handle, handle}).Grown(kHandleHitOutset).Overlaps(hitRect);
}

void CHandleShape::DrawAdornments(AdornmentDrawOrder order, GraphicsData* graphics,
                                  IConcreteSelection* selection, int32 flags)
{
    for (const auto& adornment : QueryAdornments(order))
        adornment->Draw(this, order, graphics, selection, flags);
}

void CHandleShape::DrawAdornmentControlPointPath(AdornmentDrawOrder order, GraphicsData* graphics, int32 flags)
{
    for (const auto& adornment : QueryAdornments(order))
        adornment->DrawControlPointPath(this, order, graphics, flags);
}

bool16 CHandleShape::HitTestAdornment(AdornmentDrawOrder order, GraphicsData* graphics, const LXRect& hitRect,
                                      PointSelector* hit, bool16 testTextFramePorts)
{
    // Stops at the first adornment that reports a hit, so their order in the list decides between
    // overlapping ones.
    return std::ranges::any_of(QueryAdornments(order), [&](const auto& adornment) {
        return adornment->HitTest(this, order, graphics, hitRect, hit, testTextFramePorts);
    });
}

bool16 CHandleShape::HitTestAdornmentControlPointPath(AdornmentDrawOrder order, GraphicsData* graphics,
                                                      const LXRect& hitRect)
{
    return std::ranges::any_of(QueryAdornments(order), [&](const auto& adornment) {
        return adornment->HitTestControlPointPath(this, order, graphics, hitRect);
    });
}

LXRect CHandleShape::GetPaintedAdornmentBounds(AdornmentDrawOrder order, LXRect bounds,
                                               const LXMatrix& innerToDevice)
{
    // Each adornment is given the area gathered so far, not just the item's own, so one that
    // surrounds the others can take them into account.
    for (const auto& adornment : QueryAdornments(order))
        bounds = UnionOfAreas(bounds, adornment->GetPaintedBounds(this, order, bounds, innerToDevice));
    return bounds;
}

InterfacePtr<ITracker> CHandleShape::QueryAdornmentTracker(AdornmentDrawOrder order, IControlView* view,
                                                           const LXPoint& where, int32 flags,
                                                           const PointSelector& hit)
{
    for (const auto& adornment : QueryAdornments(order)) {
        if (auto tracker = adornment->QueryTracker(this, order, view, where, flags, hit))
            return tracker;
    }
    return nullptr;
}

bool16 CHandleShape::HandlesDisabled(GraphicsData* graphics, int32) const
{
    return graphics->GetDrawMgr()->IsItemDisabled(GetUID(this));
}

bool16 CHandleShape::HasContent() const
{
    const InterfacePtr<IFrameData> frame{this};
    // Either kind of content will do: a frame without placed content still counts if it has a
    // valid text content UID.
    return frame && (frame->HasContent() || frame->GetTextContentUID().IsValid());
}

bool CHandleShape::ShowsCenterHandle() const
{
    return fGeometry && UtilsBoss::QueryUtils<ICenterHandleUtils>()->ShowsCenterHandle(fGeometry);
}

std::optional<RealRVXColor> CHandleShape::GetLayerColor(UID layer) const
{
    return LayerColorOf(GetDataBase(this), layer);
}

InterfacePtr<ITracker> CHandleShape::QueryAdornmentOrPortTracker(IControlView* view, const LXPoint& where,
                                                                 int32 flags, const PointSelector& hit)
{
    // The same order as in HitTest, except that the item's own handles come after all of these, in
    // QueryTracker.
    if (auto tracker = QueryAdornmentTracker(kAfterHandles, view, where, flags, hit))
        return tracker;
    if (auto tracker = QueryTextFrameTracker(view, where, flags, hit))
        return tracker;
    return QueryAdornmentTracker(kBeforeHandles, view, where, flags, hit);
}

InterfacePtr<ITracker> CHandleShape::QueryTextFrameTracker(IControlView* view, const LXPoint&, int32,
                                                           const PointSelector& hit)
{
    const UID frame = UtilsBoss::QueryUtils<ITextFramePortUtils>()->GetPortFrameUID(this);
    // Needs a port frame, a hit on one of its ports, and ports that aren't barred. If one is
    // lacking, the null result lets the search go on to the adornments below.
    if (!frame.IsValid() ||
        UtilsBoss::QueryUtils<IRolloverUtils>()->GetPortNumber(hit) == IRolloverUtils::kNoPort ||
        ArePortsBarred())
        return nullptr;

    auto tracker = QueryRegisteredTracker(kTextFramePortClass, kTextFramePortTrackerKind);
    if (!tracker)
        return nullptr;

    tracker->SetupTracker(view);
    // The data names the frame that owns the ports, which need not be this item, and the original
    // stays visible during the drag.
    GiveResizeData(tracker, {GetDataBase(this), frame}, hit, /*hideOriginal=*/false);
    // Tells a hit inside a port from one elsewhere on it, for trackers that have a place to keep
    // this.
    if (InterfacePtr<IBoolData> isInPort{tracker})
        isInPort->Set(hit.point == PointSelector::kInPort);
    return tracker;
}

InterfacePtr<ITracker> CHandleShape::QueryMoveTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                      bool isSpecialItem) const
{
    auto tracker = FindMoveTracker(this, isSpecialItem);
    if (!tracker)
        return nullptr;

    SetUpAt(tracker, view, where);
    // The move data belongs to the view, not to the tracker, so it is written only once a tracker
    // has been found. The list holds just this item, and its ownership passes to the data.
    if (InterfacePtr<IViewMoveData> move{view})
        move->Set(std::make_unique<UIDList>(GetUIDRef(this)), where, flags, /*alreadySelected=*/true, nullptr);
    return tracker;
}

InterfacePtr<ITracker> CHandleShape::QueryHandleTracker(ClassID kind, IControlView* view, const LXPoint& where,
                                                        const PointSelector& hit) const
{
    // Unlike the search for a move tracker, this has no fallback: a class with no tracker of this
    // kind registered gets null.
    auto tracker = QueryRegisteredTracker(GetClass(this), kind);
    if (!tracker)
        return nullptr;

    SetUpAt(tracker, view, where);
    GiveResizeData(tracker, GetUIDRef(this), hit, /*hideOriginal=*/true);
    return tracker;
}

R8Vector<InterfacePtr<IAdornmentHandleShape>> CHandleShape::QueryAdornments(AdornmentDrawOrder order) const
{
    R8Vector<InterfacePtr<IAdornmentHandleShape>> shapes;
    if (!fAdornments || fAdornments->GetCount() == 0)
        return shapes;

    // Adornments without the handle shape interface are left out. The result holds references, so
    // the shapes stay alive while a caller loops over them.
    for (const auto& adornment : fAdornments->QueryAdornments(order)) {
        if (InterfacePtr<IAdornmentHandleShape> shape{adornment})
            shapes.push_back(std::move(shape));
    }
    return shapes;
}

/// Invalid when nothing is to be drawn.
UID CHandleShape::GetLayerToDraw(GraphicsData* graphics, int32 flags) const
{
    // Lets the callers make a single test: a disabled item and one without a valid layer both end
    // the drawing.
    if (HandlesDisabled(graphics, flags))
        return kInvalidUID;
    return UtilsBoss::QueryUtils<ILayerOfItemUtils>()->GetLayerUID(Peek<IHierarchy>(this));
}
