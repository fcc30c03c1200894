#include "standin/host/layout/ItemUtils.h"

#include "platform/host/Subject.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LiveRedraw.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"

namespace standin {

namespace {

/// Null for an item that holds no text.
const Frame* TextFrameOf(const ILXUnknown* item)
{
    const Frame* frame = As<Frame>(item);
    return frame && frame->GetTextContentUID().IsValid() ? frame : nullptr;
}

struct PageItemUtils : CLXUnknown<IPageItemUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 TestItem(const UIDRef& item) const override
    {
        const auto hierarchy = Instantiate<IHierarchy>(item);
        return hierarchy && HasInterface(hierarchy->QueryParent(), kSpecialMoveParentMarkerIID);
    }

    bool16 IsStandOff(const UIDRef& item) const override
    {
        return Instantiate<IRelatedItemLink>(item) != nullptr;
    }

    bool16 IsContainer(const UIDRef& item) const override
    {
        const ClassID bossClass = GetClass(Instantiate<ILXUnknown>(item));
        return bossClass == kSplineBoss || bossClass == kGroupBoss;
    }

    ItemKind GetItemKind(const UIDRef& item) const override
    {
        return TextFrameOf(Instantiate<ILXUnknown>(item)) ? kTextItemKind : kOtherItemKind;
    }

    bool16 BarsTextFramePorts(const IFrameData* data) const override
    {
        const Frame* frame = TextFrameOf(data);
        return frame && frame->barsPorts;
    }

    bool16 IsTestedByPath(const ILXUnknown* item) const override
    {
        return HasInterface(item, IPathGeometry::kIID);
    }

    bool16 CanBePlacedIntoFrame(const UIDRef& item) const override
    {
        return GetClass(Instantiate<ILXUnknown>(item)) == kImageBoss;
    }
};

struct ItemKindUtils : CLXUnknown<IItemKindUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 IsCroppable(const ILXUnknown* item) const override { return GetClass(item) == kImageBoss; }
};

struct ItemListUtils : CLXUnknown<IItemListUtils> {
    using CLXUnknown::CLXUnknown;

    /// An item whose parent is in the list too moves with that.
    void PrepareForHandles(UIDList& items) const override
    {
        const UIDList all = items;
        RemoveIf(items, [&](const IHierarchy* item) {
            return item && all.Location(item->GetParentUID()) != kNotFound;
        });
    }

    void FilterItems(UIDList& items) const override
    {
        RemoveIf(items, [](const IHierarchy* item) { return HasInterface(item, IRelatedItemLink::kIID); });
    }

private:
    static void RemoveIf(UIDList& items, const auto& test)
    {
        const auto goes = [&](UID uid) { return test(Instantiate<IHierarchy>({items.GetDataBase(), uid})); };
        items.erase(std::remove_if(items.begin(), items.end(), goes), items.end());
    }
};

struct ItemModelUtils : CLXUnknown<IItemModelUtils> {
    using CLXUnknown::CLXUnknown;

    void NotifyChange(IDataBase* dataBase, ClassID change, LXIID protocol, void* changedBy, void*) override
    {
        if (InterfacePtr<ISubject> subject{QueryDocumentOf(dataBase)})
            subject->ChangeInDataBase(dataBase, change, protocol, changedBy);
    }

    /// Halfway between two handles of the left side, and of the right.
    PortPoints GetPortPoints(const ILXUnknown* frame) const override
    {
        const LXRect box = Peek<IItemGeometry>(frame)->GetBoundingBox();
        return {{box.left, box.top + box.Height() / 4}, {box.right, box.bottom - box.Height() / 4}};
    }
};

struct ItemBoundsUtils : CLXUnknown<IItemBoundsUtils> {
    using CLXUnknown::CLXUnknown;

    LXRect GetBounds(const UIDRef& node, const MatrixRecord& coordinates) const override
    {
        const auto geometry = Instantiate<IItemGeometry>(node);
        return geometry ? geometry->GetBoundingBox(InnerToPasteboardMatrix(geometry) * coordinates.matrix)
                        : kEmptyRect;
    }

    LXRect GetBounds(const UIDList& nodes, const MatrixRecord& coordinates) const override
    {
        LXRect bounds = GetBounds(nodes.GetRef(0), coordinates);
        for (int32 i = 1; i < nodes.Length(); ++i)
            bounds = Union(bounds, GetBounds(nodes.GetRef(i), coordinates));
        return bounds;
    }
};

struct LayerOfItemUtils : CLXUnknown<ILayerOfItemUtils> {
    using CLXUnknown::CLXUnknown;

    UID GetLayerUID(const IHierarchy* item) const override
    {
        return item ? GetUID(As<Node>(item)->FindOwnOrEnclosing(ILayerInfo::kIID)) : kInvalidUID;
    }
};

struct HandleShapeUtils : CLXUnknown<IHandleShapeUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IHandleShape> QueryHandleShape(bool16 forPoints, const UIDRef& item) const override
    {
        auto shape = forPoints ? Instantiate<IHandleShape>(item, kPathHandleShapeIID) : nullptr;
        return shape ? shape : Instantiate<IHandleShape>(item);
    }
};

struct TextFramePortUtils : CLXUnknown<ITextFramePortUtils> {
    using CLXUnknown::CLXUnknown;

    std::optional<int32> GetPortState(const ILXUnknown* item) const override
    {
        const Frame* frame = TextFrameOf(item);
        return frame ? std::optional{frame->portState} : std::nullopt;
    }

    UID GetPortFrameUID(const ILXUnknown* item, int32) const override { return GetUID(TextFrameOf(item)); }

    std::optional<LXRect> GetPortBounds(const ILXUnknown* item,
                                        const LXMatrix& pasteboardToDevice) const override
    {
        constexpr LXReal kPortReach = 5;
        if (!TextFrameOf(item))
            return std::nullopt;

        const auto [in, out] = UtilsBoss::QueryUtils<IItemModelUtils>()->GetPortPoints(item);
        return (InnerToPasteboardMatrix(item) * pasteboardToDevice)
            .Transform(LXRect{in, out})
            .Grown(kPortReach);
    }
};

struct CenterHandleUtils : CLXUnknown<ICenterHandleUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 ShowsCenterHandle(const IItemGeometry* item) const override
    {
        return item && The<HandlePreferences>().showsCenterHandle;
    }

    bool16 IsOnCenterHandle(const IControlView* view, const IItemGeometry* item, const LXPoint& point,
                            int32 tolerance) const override
    {
        if (!view || !ShowsCenterHandle(item))
            return false;

        const LXPoint center = TransformInnerPointToPasteboard(item, item->GetBoundingBox().Center());
        return view->ContentToWindowTransform(LXRect{center, center})
            .Grown(tolerance)
            .PointIn(view->ContentToWindowTransform(point));
    }
};

struct BoundingBoxUtils : CLXUnknown<IBoundingBoxUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 BarsBoxHandles(const IItemGeometry*) const override
    {
        return The<HandlePreferences>().barsBoxHandles;
    }
};

struct SolidAnchorUtils : CLXUnknown<ISolidAnchorUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 PrefersSolidAnchors() const override { return The<HandlePreferences>().prefersSolidAnchors; }
};

struct RolloverUtils : CLXUnknown<IRolloverUtils> {
    using CLXUnknown::CLXUnknown;

    int32 GetPortNumber(const PointSelector& hit) const override
    {
        const bool isPort = hit.path == PointSelector::kNone &&
                            (hit.point == PointSelector::kInPort || hit.point == PointSelector::kOutPort);
        return isPort ? hit.point : kNoPort;
    }
};

} // namespace

void InstallItemUtils()
{
    DefineBoss(kUtilsBoss)
        .With<BoundingBoxUtils>()
        .With<CenterHandleUtils>()
        .With<HandleShapeUtils>()
        .With<ItemBoundsUtils>()
        .With<ItemKindUtils>()
        .With<ItemListUtils>()
        .With<ItemModelUtils>()
        .With<LayerOfItemUtils>()
        .With<PageItemUtils>()
        .With<RolloverUtils>()
        .With<SolidAnchorUtils>()
        .With<TextFramePortUtils>();
}

} // namespace standin
