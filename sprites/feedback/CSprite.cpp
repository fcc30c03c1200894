/*
 * Runs the life of a drag's feedback, from taking the view, the items and two offscreens to giving
 * them back. CreateSprite settles the mode: fNoOffscreen then sends Show, Scroll, Erase and Hide
 * either to the offscreen drawing or to the low-memory one. Show records the point and matrices
 * that later calls draw from. fValid tells whether a drag is held, and fFirstShow whether it has
 * been shown yet. DestroySprite first invalidates what was covered, and ReleaseDrag then returns
 * the sprite to a state from which CreateSprite can start again.
 */
#include "sprites/feedback/CSprite.h"

#include "platform/host/Preferences.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/LiveRedraw.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/SpriteSupport.h"
#include "sprites/feedback/Ticks.h"

namespace {

/// Keeps the document that an offscreen shows registered with the host.
class DocumentRegistration {
public:
    DocumentRegistration(const IKSOffscreenPortData* offscreen, const IControlView* view) : fBinding(offscreen)
    {
        if (!fBinding)
            return;
        // A document that is already bound stays. ReleaseDrag empties the binding, so the next
        // drag binds the document that its own view shows.
        if (!fBinding->Get())
            fBinding->Set(DocumentShownIn(view));
        fUtils = UtilsBoss::QueryUtils<IDocumentBindingUtils>();
        if (fUtils)
            fUtils->Register(IDocumentBindingUtils::kDefaultScope, fBinding);
    }

    DocumentRegistration(const DocumentRegistration&) = delete;
    DocumentRegistration& operator=(const DocumentRegistration&) = delete;

    ~DocumentRegistration()
    {
        // fUtils is set only when there was a binding, so this undoes just what the constructor
        // registered.
        if (fUtils)
            fUtils->Unregister(IDocumentBindingUtils::kDefaultScope, fBinding);
    }

private:
    InterfacePtr<IPortDocumentBinding> fBinding;
    InterfacePtr<IDocumentBindingUtils> fUtils;
};

template <class Interface>
void ReleaseAndClear(Interface*& counted)
{
    // The pointer is null before Release runs, so nothing that the release sets off can find the
    // old object through it.
    if (Interface* object = std::exchange(counted, nullptr))
        object->Release();
}

int32 CreationFlagsFor(const IControlView* view)
{
    const auto isOn = [](const auto& test) { return test && test->Get(); };
    // A view test, on an ancestor or on the view itself, wins over the preference, which is how at
    // most one mode flag comes out.
    if (isOn(QueryEnclosing<IAncestorCreationTest>(view)) || isOn(InterfacePtr<IViewCreationTest>{view}))
        return CSprite::kViewModeFlag;

    const auto prefs = QueryPreferences<ISpriteCreationPrefs>(GetExecutionContextSession()->GetActiveContext());
    return isOn(prefs) ? CSprite::kPreferredModeFlag : CSprite::kNoFlags;
}

bool SelectsPoints(const IControlView* view)
{
    const auto selection = QueryViewSelection(view);
    const InterfacePtr<IPathPointSelection> points{
        selection ? UtilsBoss::QueryUtils<ISelectionUtils>()->QueryItemSelection(selection) : nullptr};
    return points && points->IsPointSelection();
}

void GiveUpTextOffscreen()
{
    if (const auto text = QueryTextOffscreen(); text && text->IsInUse() && !text->MustBeKept())
        text->GiveUp();
}

bool SticksOutOf(const UIDRef& item, const UIDRef& frame)
{
    // An item or parent without geometry has no bounds to compare, and counts as not sticking out.
    if (!Instantiate<IItemGeometry>(item) || !Instantiate<IItemGeometry>(frame))
        return false;

    const auto utils = UtilsBoss::QueryUtils<IItemBoundsUtils>();
    const LXRect inner = utils->GetBounds(item, MatrixRecord{});
    const LXRect outer = utils->GetBounds(frame, MatrixRecord{});
    // One side is enough: an item from 10 to 60 in a frame from 0 to 50 fits on the left but
    // sticks out on the right, as 50 is less than 60.
    return RealLess(inner.left, outer.left) || RealLess(inner.top, outer.top) ||
           RealLess(outer.right, inner.right) || RealLess(outer.bottom, inner.bottom);
}

/// Whether a path of its own, or its frame, hides some of the content.
bool IsCropped(const ILXUnknown* content, const UIDRef& frame)
{
    const InterfacePtr<IPathGeometry> paths{content};
    return (paths && paths->GetPathCount() > 0) || SticksOutOf(GetUIDRef(content), frame);
}

bool16 IsLiveRedrawItem(const UIDRef& item)
{
    const auto hierarchy = Instantiate<IHierarchy>(item);
    return hierarchy && UtilsBoss::QueryUtils<IItemKindUtils>()->IsCroppable(hierarchy) &&
           IsCropped(hierarchy, {item.dataBase, hierarchy->GetParentUID()});
}

/// The same for the content that a chain of only children leads to.
bool16 IsLiveRedrawItemTree(const UIDRef& item)
{
    const auto hierarchy = Instantiate<IHierarchy>(item);
    // No children, or several, end the search with false.
    if (!hierarchy || hierarchy->GetChildCount() != 1)
        return false;
    const InterfacePtr<IShape> child{hierarchy->QueryChild(0)};
    if (!child)
        return false;

    // A croppable child settles the answer, measured against its direct parent and not against the
    // item where the search began. Any other child is followed only if it is a container.
    if (UtilsBoss::QueryUtils<IItemKindUtils>()->IsCroppable(child))
        return IsCropped(child, item);
    const UIDRef childRef = GetUIDRef(child);
    return UtilsBoss::QueryUtils<IPageItemUtils>()->IsContainer(childRef) && IsLiveRedrawItemTree(childRef);
}

} // namespace

bool16 CSprite::CreateSprite(IGraphicsContext* context, std::unique_ptr<UIDList> items, const LXPoint&,
                             bool16 drawHandles)
{
    // The new view is held before the old drag is released, since both may have the same view and
    // the release could otherwise drop its last count.
    InterfacePtr<IControlView> view = Hold(context ? context->GetView() : nullptr);
    if (fValid)
        ReleaseDrag();
    // Without a view the list is still in its unique_ptr, which deletes it on return, and the
    // sprite stays invalid.
    if (!view)
        return false;

    // DestroySprite gives both back.
    fView = view.Surrender();
    // From here the sprite owns the list through a plain pointer, and ReleaseDrag deletes it.
    fItemList = items.release();
    if (drawHandles && fItemList)
        UtilsBoss::QueryUtils<IItemListUtils>()->PrepareForHandles(*fItemList);

    ResetCaches();
    fHandlesDisabled = false;
    fSmartGuideColor = fPageGuideColor = kInvalidUIDRef;
    fNoOffscreen = false;
    fGuidesDrawn = false;
    fFirstShow = true;
    fValid = true;
    fIsFrontView = IsFrontView(fView);
    fDrawHandles = drawHandles;
    fDrawFlags = CreationFlagsFor(fView);
    fHandleVariant = SelectsPoints(fView);

    // This may set fNoOffscreen, so the flag is cleared before it and tested after it. No
    // offscreens are asked for when it is set.
    ChooseHiliteLayer();
    if (!fNoOffscreen)
        AcquireOffscreens(context);
    return CanRedrawLive();
}

void CSprite::DestroySprite(IGraphicsContext* context)
{
    if (const InterfacePtr<IViewLiveDragEnd> view{fView}; view && (fDrawFlags & kLiveFlag))
        view->SetLiveDrag(false);
    // The handles and the invalidation still need the view, the items and the last frame's area,
    // so both come before ReleaseDrag.
    DisableHandleShapes(context, /*disable=*/false);
    if (context)
        InvalidateFeedback(context);
    ReleaseDrag();
}

bool16 CSprite::Show(IGraphicsContext* context, const LXPoint& point, int32 flags, const LXMatrix* matrix)
{
    if (!ValidSprite())
        return false;

    // These are recorded in both modes, as an Erase in low-memory mode draws from them although
    // this Show draws nothing.
    fDragMatrix = OrIdentity(matrix);
    fCurrentPoint = point;
    // Flags are only added here, so one that a show has set stays for the rest of the drag.
    fDrawFlags |= flags & (kItemDrawingFlag | kSpreadFromViewFlag);

    const bool isBound = context && HasInterface(context->GetViewPort(), IPortDocumentBinding::kIID);
    const DrawBracket bracket{isBound ? QueryViewDrawHelper(context->GetView()) : nullptr,
                              isBound ? context->GetPortExtension() : nullptr};
    // The registration lasts until Show returns, and so covers the drawing below.
    const DocumentRegistration registration{fCompositeOffscreen, fView};

    // A positive answer is kept, while a negative one is looked for again at the next live show.
    if (!fLiveRedrawItem && (flags & kLiveFlag) && CanRedrawLive() && HasItems())
        DetectLiveRedrawItem();
    if (fFirstShow && CanRedrawLive())
        fUseDisplayList = UseDisplayList(flags);

    if (!fNoOffscreen && fFirstShow) {
        ShowFirstTime(context, point, flags, matrix);
        DisableHandleShapes(context, /*disable=*/true);
    } else if (!fNoOffscreen) {
        ShowSprite(context, point, flags, matrix);
    }
    // This is cleared in low-memory mode too, because Hide does nothing while it is set.
    fFirstShow = false;
    fLastShowMatrix = OrIdentity(matrix);
    return !fNoOffscreen;
}

bool16 CSprite::Scroll(IGraphicsContext* context, const LXPoint& delta, int32 flags, const LXMatrix* matrix)
{
    if (!fValid)
        return false;

    if (!fNoOffscreen)
        ScrollSprite(context, delta, flags, matrix);
    // A live scroll with offscreens has done its work in ScrollSprite. In low-memory mode nothing
    // was scrolled above, so Show is called whatever the flags are.
    if (fNoOffscreen || !(flags & kLiveFlag))
        Show(context, kZeroPoint, flags, &fLastShowMatrix);
    return !fNoOffscreen;
}

void CSprite::Erase(IGraphicsContext* context, const LXPoint&, int32 flags, const LXMatrix* matrix)
{
    if (fNoOffscreen)
        DrawByXor(context, flags, matrix);
}

void CSprite::Hide(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix)
{
    if (fFirstShow)
        return;
    if (fNoOffscreen)
        HideLowMemory(context, keep, matrix);
    else
        HideSprite(context, keep, matrix);
}

RECT CSprite::GetDeviceBounds(IGraphicsContext* context, int32 flags, const LXMatrix* matrix)
{
    if (!context)
        return {};

    const LXRect handles = fDrawHandles ? GetHandleDeviceBounds(context, flags, matrix) : kZeroRect;
    const LXRect shapes = GetShapeDeviceBounds(context, flags);
    LXRect bounds = UnionOfAreas(UnionOfAreas(shapes, handles), GetTrackerBounds(context, flags));
    ClipToView(context, bounds);
    return ToSys(bounds);
}

bool16 CSprite::NeedsUpdate(const LXPoint& point, int32 flags) const
{
    if (!(flags & kLiveFlag))
        return false;
    if (point != fCurrentPoint)
        return true;
    // This concerns a pointer at rest. After a refresh at tick 1000, tick 1030 is still too early
    // and 1031 is due. Once this very point has been refreshed, the answer stays false.
    return point != fLastRefreshPoint && GetCurrentTicks() - fLastRefreshTicks > kRefreshInterval;
}

int32 CSprite::GetDrawFlags() const
{
    // Live drawing needs the offscreens and the front view; without them 0x1080 goes to the host
    // as 0x1000.
    return CanRedrawLive() ? fDrawFlags : fDrawFlags & ~kLiveFlag;
}

void CSprite::ChooseHiliteLayer()
{
    // With nothing dragged, the document and the colour come from what the view shows and from its
    // current layer.
    if (!HasItems()) {
        const InterfacePtr<ILayoutData> layout{fView};
        fDataBase = GetDataBase(DocumentShownIn(fView));
        SetHiliteColor(layout ? layout->GetCurrentLayerUID() : kInvalidUID);
        return;
    }

    fDataBase = fItemList->GetDataBase();
    const UIDRef first = fItemList->GetRef(0);
    const auto kinds = UtilsBoss::QueryUtils<IPageItemUtils>();
    auto onLayer = Instantiate<IHierarchy>(first);
    if (kinds->IsStandOff(first)) {
        // A stand-off is coloured by the layer of the item that it is linked to.
        onLayer = QueryLinked<IRelatedItemLink, IHierarchy>(onLayer);
    } else if (kinds->TestItem(first)) {
        onLayer = QueryLinked<ILayerObjectLink, IHierarchy>(onLayer ? onLayer->QueryParent() : nullptr);
        // An item whose parent leads to no layer object puts the whole drag in low-memory mode.
        fNoOffscreen = !onLayer;
    }
    SetHiliteColor(UtilsBoss::QueryUtils<ILayerOfItemUtils>()->GetLayerUID(onLayer));
}

void CSprite::AcquireOffscreens(IGraphicsContext* context)
{
    if (fIsFrontView)
        GiveUpTextOffscreen();

    const InterfacePtr<IViewOffscreenService> service{fView};
    auto shapes = service ? service->QueryFirstOffscreen(context) : nullptr;
    auto composite = shapes ? service->QuerySecondOffscreen(context) : nullptr;
    // It is both offscreens or none: if the second is missing, the first is let go on return and
    // neither member is set.
    fNoOffscreen = !composite;
    if (fNoOffscreen)
        return;

    // DestroySprite gives both back.
    fShapesOffscreen = shapes.Surrender();
    fCompositeOffscreen = composite.Surrender();
}

void CSprite::InvalidateFeedback(IGraphicsContext* context)
{
    const InterfacePtr<IViewInvalidation> invalidation{fView};
    if (!invalidation)
        return;

    if (fDrawFlags & kLiveFlag) {
        const LXRect shapes = GetShapeDeviceBounds(context, fLiveRedrawItem ? kLiveFlag : kNoFlags);
        if (!shapes.IsEmpty())
            invalidation->InvalidateContent(shapes);
    }
    LXRect feedback = GetTrackerBounds(context, kNoFlags);
    feedback = UnionOfAreas(feedback, GetHandleDeviceBounds(context, kNoFlags, /*matrix=*/nullptr));
    // The last frame's area is added because the feedback may have covered places that the bounds
    // computed now leave out.
    invalidation->InvalidateArea(UnionOfAreas(feedback, LXRect{fDeviceRect}), /*withContent=*/true);
}

void CSprite::ReleaseDrag()
{
    ReleaseAndClear(fView);
    // The binding is reached through the composite offscreen, so it has to be emptied before that
    // offscreen is released.
    if (const InterfacePtr<IPortDocumentBinding> binding{fCompositeOffscreen})
        binding->Set(nullptr);
    ReleaseAndClear(fCompositeOffscreen);
    ReleaseAndClear(fShapesOffscreen);
    delete std::exchange(fItemList, nullptr);

    fFirstShow = true;
    fValid = false;
    ResetCaches();
}

void CSprite::ResetCaches()
{
    fBBoxValid = false;
    fUseDisplayList = false;
    fLastRefreshTicks = 0;
    // This stands for no point, so that the first rest of a new drag is not taken for one already
    // refreshed.
    fLastRefreshPoint = kInvalidPoint;
    fHandleBoundsCache = kEmptyRect;
    fHandleBoundsMatrix = {};
}

void CSprite::DetectLiveRedrawItem()
{
    // The filter works on a copy, as the drag still needs its full list.
    UIDList items = *fItemList;
    UtilsBoss::QueryUtils<IItemListUtils>()->FilterItems(items);
    // If the filter drops the only dragged item, the item that it is linked to is examined in its
    // place.
    if (items.empty() && fItemList->Length() == 1) {
        if (const auto link = Instantiate<IRelatedItemLink>(fItemList->GetRef(0)))
            items.push_back(link->Get());
    }
    // With several items left, or none, the flag keeps its value.
    if (items.Length() == 1)
        fLiveRedrawItem = IsLiveRedrawItem(items.GetRef(0)) || IsLiveRedrawItemTree(items.GetRef(0));
}
