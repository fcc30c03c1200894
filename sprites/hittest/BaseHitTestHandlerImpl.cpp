#include "sprites/hittest/BaseHitTestHandlerImpl.h"

#include "platform/host/DataHolders.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/Panorama.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/PathGeometry.h"
#include "platform/toolkit/IControlView.h"

namespace {

/// In pixels.
constexpr LXReal kLargestTextOnPathHit = 12;

int32 EventFlagsFor(BaseHitTestHandlerImpl::MasterPageHandlerTreatment treatment)
{
    switch (treatment) {
    case BaseHitTestHandlerImpl::kOnlyMasterItems: return kHitOnlyMasterItems;
    case BaseHitTestHandlerImpl::kIncludeMasterItems: return kHitMasterItemsToo;
    case BaseHitTestHandlerImpl::kOnlyOverridableMasterItems: return kHitOnlyMasterItems | kHitOnlyOverridable;
    default: return kNoHitFlags;
    }
}

bool ShowsAsPrinted(const ILXUnknown* view)
{
    return UtilsBoss::QueryUtils<ILayoutUtils>()->TestViewMode(view);
}

bool IsLayerShown(const ILayerInfo* layer, const IControlView* view)
{
    return layer->IsShown() && !(layer->IsNonPrinting() && ShowsAsPrinted(view));
}

bool IsGuideShown(const ILXUnknown* guide, const IControlView* view)
{
    const InterfacePtr<ILayoutData> layout{view};
    const InterfacePtr<IPanorama> panorama{layout};
    const InterfacePtr<IGuideThresholdData> data{guide};
    return panorama && data && !RealLess(panorama->GetXScaleFactor(), data->GetViewThreshold()) &&
           !ShowsAsPrinted(layout);
}

bool CarriesTextOnPath(const ILXUnknown* item)
{
    const InterfacePtr<ITextOnPathData> onPath{item};
    return onPath && onPath->GetTextUID().IsValid() && HasInterface(item, IShape::kIID);
}

std::optional<LXRect> DeviceBoundsOf(const ILXUnknown* item, const LXMatrix& pasteboardToDevice)
{
    if (InterfacePtr<IShape> shape{item})
        return shape->GetPaintedBounds(pasteboardToDevice, MatrixRecord{});
    if (InterfacePtr<IItemGeometry> geometry{item})
        return geometry->GetBoundingBox(InnerToPasteboardMatrix(item) * pasteboardToDevice);
    return std::nullopt;
}

} // namespace

/// The stay in one node: the handler is held, and the port is in the node's coordinates.
class BaseHitTestHandlerImpl::NodeScope {
public:
    NodeScope(BaseHitTestHandlerImpl* handler, const auto& shapeOrMatrix) : fHandler(Hold(handler))
    {
        handler->InitAssociatedData();
        handler->SetupHitTestHandlerPort(shapeOrMatrix);
    }
    NodeScope(const NodeScope&) = delete;
    NodeScope& operator=(const NodeScope&) = delete;
    ~NodeScope() { fHandler->CleanupHitTestHandlerPort(); }

private:
    InterfacePtr<BaseHitTestHandlerImpl> fHandler;
};

BaseHitTestHandlerImpl::BaseHitTestHandlerImpl(ILXUnknown* boss) : CLXUnknown(boss) {}

void BaseHitTestHandlerImpl::InitHandler(GraphicsData* graphics, IShape* start)
{
    InitAssociatedData();
    fGraphicsData = graphics;
    fStateBeforeWalk.emplace(graphics->GetPort());
    graphics->GetPort()->Concat(ParentToPasteboardMatrix(start));
}

void BaseHitTestHandlerImpl::TerminateHandler()
{
    fStateBeforeWalk.reset();
    fGraphicsData = nullptr;
}

LXRect BaseHitTestHandlerImpl::GetHandlerIntersectionRect() const
{
    return fGraphicsData ? fGraphicsData->GetInverseTransform().Transform(fHitRect) : fHitRect;
}

bool16 BaseHitTestHandlerImpl::HandleSpread(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return HandleSpreadWith(node, visitor, kHitLockedItems, kNoHitFlags);
}

bool16 BaseHitTestHandlerImpl::HandleSpreadOMP(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return HandleSpreadWith(node, visitor, kSkipLockedItems, kHitOnlyMasterItems);
}

bool16 BaseHitTestHandlerImpl::HandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return DoHandleSpreadLayer(node, visitor, kIgnoreMasterItems, kSkipLockedLayers);
}

bool16 BaseHitTestHandlerImpl::DoHandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor,
                                                   MasterPageHandlerTreatment masterItems,
                                                   LockedLayerTreatment lockedLayers)
{
    const auto shape = QueryShapeToTest(node, kHitLockedItems);
    if (!shape)
        return false;

    const NodeScope scope{this, shape};
    const InterfacePtr<ILayerInfo> layer{node};
    if (!layer || !IsLayerShown(layer, fGraphicsData->GetView()))
        return false;
    if (layer->IsLocked() && lockedLayers != kHitLockedLayers)
        return false;

    const int32 flags = EventFlagsFor(masterItems);
    bool16 hit = false;
    if (!Dispatch(kBeforeLayerHitEvent, flags, hit, node, visitor))
        hit = visitor->VisitChildren(node);

    bool16 hitAfterwards = false;
    if (!hit || visitor->WantsEveryHit())
        Dispatch(kAfterLayerHitEvent, flags, hitAfterwards, node, visitor);
    return hit || hitAfterwards;
}

bool16 BaseHitTestHandlerImpl::HandleInlineItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    const InterfacePtr<IShape> shape{node};
    const InterfacePtr<IHierarchy> hierarchy{node};
    if (!shape || !hierarchy || hierarchy->GetChildCount() != 1)
        return false;

    // Text on a path may lie outside the child's bounds.
    const auto child = hierarchy->QueryChild(0);
    if (CarriesTextOnPath(child) && visitor->VisitChildren(node))
        return true;

    const auto bounds = DeviceBoundsOf(child, fGraphicsData->GetTransform());
    if (!bounds || !bounds->Overlaps(fHitRect))
        return false;

    const NodeScope scope{this, shape};
    return visitor->VisitChildren(node);
}

bool16 BaseHitTestHandlerImpl::HandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return DoHandleSplineItem(node, visitor, kSkipLockedItems);
}

bool16 BaseHitTestHandlerImpl::DoHandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor,
                                                  LockedItemTreatment lockedItems)
{
    const auto shape = QueryShapeToTest(node, lockedItems);
    if (!shape)
        return false;

    InitAssociatedData();
    const InterfacePtr<IBoundsTestSwitch> boundsTest{shape};
    if (boundsTest && boundsTest->IsOn() &&
        !shape->GetPaintedBounds(fGraphicsData->GetTransform(), MatrixRecord{}).Overlaps(fHitRect))
        return false;

    const NodeScope scope{this, shape};
    const InterfacePtr<IShapeHitTests> tests{shape};
    return (tests && HitsSpline(*tests, node, visitor)) || HitsAnyAdornment(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleGuideItem(IVisitorHelper* node, IBaseVisitor*)
{
    const auto shape = QueryShapeToTest(node, kHitLockedItems);
    if (!shape)
        return false;

    const NodeScope scope{this, shape};
    const InterfacePtr<IItemGeometry> geometry{node};
    if (!geometry || !IsGuideShown(node, fGraphicsData->GetView()))
        return false;

    const LXRect line = geometry->GetBoundingBox();
    IGraphicsPort* port = fGraphicsData->GetPort();
    port->NewPath();
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->MoveTo(line.LeftTop());
    port->LineTo(line.RightBottom());
    return fGraphicsData->GetPortExtension()->PathOutlineHits(fHitRect) && Append(node);
}

bool16 BaseHitTestHandlerImpl::HandleOwnedItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return HitTestOwnedChildren(node, visitor, IOwnedItemData::kIID);
}

bool16 BaseHitTestHandlerImpl::HandleWaxAnchoredElementItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return HitTestOwnedChildren(node, visitor, kAnchoredElementDataIID);
}

bool16 BaseHitTestHandlerImpl::HandleParcelItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    const InterfacePtr<IParcelBounds> parcel{node};
    const InterfacePtr<IGeometry> transform{node};
    if (!HasInterface(node, kParcelMarkerIID) || !parcel || !transform)
        return false;

    const NodeScope scope{this, transform->GetInnerToParentMatrix()};
    return HitsBox(parcel->GetBounds()) && visitor->VisitChildren(node);
}

bool16 BaseHitTestHandlerImpl::HandleFrameItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardPageItemHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleGroupItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardPageItemHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleMultiColumnFrameItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardPageItemHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleTOPItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardPageItemHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleUnknownItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardPageItemHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleEPSItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleEPSTextItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleHTMLItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleImageItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandlePDFItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandlePICTItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandlePage(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleWMFItem(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return StandardLeafNodeHandler(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HandleAdornments(IAdornmentShape::AdornmentDrawOrder order, IVisitorHelper* node,
                                                IBaseVisitor* visitor)
{
    const InterfacePtr<IAdornmentList> list{node};
    if (!list)
        return false;

    fAdornedShape = Peek<IShape>(node);
    return std::ranges::any_of(list->QueryAdornments(order), [&](const ILXUnknown* each) {
        const InterfacePtr<IAdornmentShape> adornment{each};
        return adornment && adornment->Accept(visitor);
    });
}

bool16 BaseHitTestHandlerImpl::StandardPageItemHandler(IVisitorHelper* node, IBaseVisitor* visitor)
{
    const auto shape = QueryShapeToTest(node, kSkipLockedItems);
    if (!shape)
        return false;

    const NodeScope scope{this, shape};
    return HitsAdornmentOver(node, visitor) || visitor->VisitChildren(node) || HitsAnyAdornment(node, visitor);
}

bool16 BaseHitTestHandlerImpl::StandardLeafNodeHandler(IVisitorHelper* node, IBaseVisitor* visitor)
{
    const auto shape = GetClass(node) == kPageBoss ? nullptr : QueryShapeToTest(node, kSkipLockedItems);
    if (!shape)
        return false;

    const NodeScope scope{this, shape};
    return HitsAdornmentOver(node, visitor) || (HitsLeaf(node) && Append(node)) ||
           HitsAnyAdornment(node, visitor);
}

bool16 BaseHitTestHandlerImpl::HitTestTextOnPath(IShape* shape, IAdornmentShape::AdornmentDrawOrder,
                                                 GraphicsData* graphics, const LXRect& hitRect) const
{
    const InterfacePtr<ITextOnPathData> onPath{shape};
    if (!onPath || RealLess(kLargestTextOnPathHit, std::max(hitRect.Width(), hitRect.Height())))
        return false;

    const LXPoint onPasteboard = graphics->GetContext()->GetInverseTransform().Transform(hitRect.Center());
    return onPath->HitTest(TransformPasteboardPointToInner(shape, onPasteboard), hitRect.Width() / 2);
}

bool16 BaseHitTestHandlerImpl::IsItemLocked(ILXUnknown* item)
{
    return ::IsItemLocked(item);
}

void BaseHitTestHandlerImpl::InitAssociatedData()
{
    if (fHitList)
        return;

    if (InterfacePtr<IHitRectData> data{this})
        fHitRect = data->GetHitRect();
    if (InterfacePtr<IUIDListData> hits{this})
        fHitList = &hits->Edit();
}

void BaseHitTestHandlerImpl::SetupHitTestHandlerPort(IShape* shape)
{
    const InterfacePtr<IGeometry> transform{shape};
    SetupHitTestHandlerPort(transform ? transform->GetInnerToParentMatrix() : LXMatrix{});
}

void BaseHitTestHandlerImpl::SetupHitTestHandlerPort(const LXMatrix& innerToParent)
{
    fGraphicsData->GetPort()->SaveState();
    fGraphicsData->GetPort()->Concat(innerToParent);
}

void BaseHitTestHandlerImpl::CleanupHitTestHandlerPort()
{
    fGraphicsData->GetPort()->RestoreState();
}

/// Null for a node that is passed over.
InterfacePtr<IShape> BaseHitTestHandlerImpl::QueryShapeToTest(IVisitorHelper* node,
                                                              LockedItemTreatment lockedItems)
{
    InterfacePtr<IShape> shape{node};
    if (!shape || fGraphicsData->GetDrawMgr()->FiltersOut(shape, fGraphicsData))
        return nullptr;
    return lockedItems == kSkipLockedItems && IsItemLocked(shape) ? nullptr : shape;
}

bool BaseHitTestHandlerImpl::HandleSpreadWith(IVisitorHelper* node, IBaseVisitor* visitor,
                                              LockedItemTreatment lockedItems, int32 eventFlags)
{
    const auto shape = QueryShapeToTest(node, lockedItems);
    if (!shape)
        return false;

    const NodeScope scope{this, shape};
    bool16 hit = false;
    Dispatch(kBeforeSpreadHitEvent, eventFlags, hit, node, visitor);
    if (!hit || visitor->WantsEveryHit())
        hit = visitor->VisitChildren(node) || hit;
    Dispatch(kAfterSpreadHitEvent, eventFlags, hit, node, visitor);
    return hit;
}

/// Answers whether a plug-in handled the event, and lists what that one hit.
bool BaseHitTestHandlerImpl::Dispatch(ClassID event, int32 flags, bool16& hit, IVisitorHelper* node,
                                      IBaseVisitor* visitor)
{
    HitRecord record;
    const bool isHandled = fGraphicsData->GetDrawMgr()->DispatchHitEvent(
        event, Peek<IShape>(node), fGraphicsData, fHitRect, record, flags, hit, node, visitor);
    if (isHandled)
        Append(record.uid);
    return isHandled;
}

/// Such an adornment may have listed what it hit by itself, which is then enough for a walk that wants one hit.
bool BaseHitTestHandlerImpl::HitsAdornmentOver(IVisitorHelper* node, IBaseVisitor* visitor)
{
    if (!HandleAdornments(IAdornmentShape::kOverShape, node, visitor))
        return false;
    if (visitor->WantsEveryHit() || (fHitList && fHitList->empty()))
        Append(node);
    return true;
}

bool BaseHitTestHandlerImpl::HitsAnyAdornment(IVisitorHelper* node, IBaseVisitor* visitor)
{
    return HandleAdornments(IAdornmentShape::kAnyOrder, node, visitor) && Append(node);
}

bool BaseHitTestHandlerImpl::HitsSpline(const IShapeHitTests& tests, IVisitorHelper* node,
                                        IBaseVisitor* visitor)
{
    IGraphicsPort* port = fGraphicsData->GetPort();
    if (HitsAdornmentOver(node, visitor))
        return true;
    if (tests.HitTestStroke(port, fHitRect))
        return Append(node);
    if (HitsContentOfSpline(tests, node, visitor))
        return true;

    const InterfacePtr<IFrameData> frame{node};
    const bool isHit = frame && frame->HasContent() ? HitsInside(tests) : tests.HitTestFill(port, fHitRect);
    return isHit && Append(node);
}

/// The frame crops what it holds, unless that is text.
bool BaseHitTestHandlerImpl::HitsContentOfSpline(const IShapeHitTests& tests, IVisitorHelper* node,
                                                 IBaseVisitor* visitor)
{
    if (InterfacePtr<IHierarchy> hierarchy{node}; !hierarchy || hierarchy->GetChildCount() == 0)
        return false;

    const SavedPortState saved{fGraphicsData->GetPort()};
    const InterfacePtr<IFrameData> frame{node};
    const bool holdsText = frame && frame->GetTextContentUID().IsValid();
    return (holdsText || HitsInside(tests)) && visitor->VisitChildren(node);
}

bool BaseHitTestHandlerImpl::HitsInside(const IShapeHitTests& tests) const
{
    fGraphicsData->GetPort()->NewPath();
    tests.AddPath(fGraphicsData->GetPort());
    return fGraphicsData->GetPortExtension()->PathAreaHits(fHitRect);
}

bool BaseHitTestHandlerImpl::HitsLeaf(const ILXUnknown* item) const
{
    const InterfacePtr<IPathGeometry> paths{item};
    if (!UtilsBoss::QueryUtils<IPageItemUtils>()->IsTestedByPath(item) || !paths ||
        paths->GetPathCount() == 0) {
        const InterfacePtr<IItemGeometry> geometry{item};
        return geometry && HitsBox(geometry->GetBoundingBox());
    }

    IGraphicsPort* port = fGraphicsData->GetPort();
    const SavedPortState saved{port};
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->NewPath();
    GPortOutlineInfo outline{port};
    paths->GetOutline(&outline);
    return fGraphicsData->GetPortExtension()->PathItemHits(fHitRect);
}

bool BaseHitTestHandlerImpl::HitsBox(const LXRect& box) const
{
    fGraphicsData->GetPort()->NewPath();
    fGraphicsData->GetPort()->RectPath(box);
    return fGraphicsData->GetPortExtension()->PathItemHits(fHitRect);
}

bool BaseHitTestHandlerImpl::HitTestOwnedChildren(IVisitorHelper* node, IBaseVisitor* visitor, LXIID dataIID)
{
    const InterfacePtr<IOwnedItemData> data{node, dataIID};
    const InterfacePtr<IGeometry> transform{node};
    if (!data || !transform)
        return false;

    const NodeScope scope{this, transform->GetInnerToParentMatrix()};
    const auto deviceToInner = fGraphicsData->GetPortExtension()->GetTransform().Inverse();
    if (!HitsBox(data->GetBounds()) || !deviceToInner)
        return false;

    const bool withOwnedItems = dataIID == IOwnedItemData::kIID;
    return std::ranges::any_of(data->QueryChildrenIn(deviceToInner->Transform(fHitRect), withOwnedItems),
                               [&](const auto& child) { return child->Accept(visitor); });
}

/// Answers true, so that it can end a test that has hit.
bool BaseHitTestHandlerImpl::Append(const ILXUnknown* item)
{
    Append(GetUID(item));
    return true;
}

void BaseHitTestHandlerImpl::Append(UID uid)
{
    if (fHitList && uid.IsValid())
        fHitList->push_back(uid);
}
