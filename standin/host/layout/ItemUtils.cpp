/*
 * Answers what layout code asks about page items: what kind an item is, which items of a list
 * count, and where bounds, handles, ports and points lie. The utilities hold no data of their own
 * and all sit on kUtilsBoss, where InstallItemUtils puts them. Preferences and vetoes are read
 * from HandlePreferences and EditVetoes at the time of the call, so a change shows in the next
 * answer. Kinds are judged by boss class or by the interfaces an item carries. Positions start in
 * an item's inner coordinates and are carried to the pasteboard, then on to the screen where the
 * question concerns the pointer.
 */
#include "standin/host/layout/ItemUtils.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/Subject.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LiveRedraw.h"
#include "platform/host/layout/Spread.h"
#include "standin/host/Session.h"
#include "standin/host/layout/ItemCommands.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/layout/Picking.h"

#include <ranges>

namespace standin {

namespace {

/// Null for an item that holds no text.
const Frame* TextFrameOf(const ILXUnknown* item)
{
    // The content UID is valid only when the frame's first child is text content, so an empty
    // frame and one with an image both give null.
    const Frame* frame = As<Frame>(item);
    return frame && frame->GetTextContentUID().IsValid() ? frame : nullptr;
}

struct PageItemUtils : CLXUnknown<IPageItemUtils> {
    using CLXUnknown::CLXUnknown;

    // The marker is looked for on the parent, not on the item itself. kInlineBoss carries it, so
    // the item placed directly in an inline node passes, while one nested deeper is judged by its
    // own parent.
    bool16 TestItem(const UIDRef& item) const override
    {
        const auto hierarchy = Instantiate<IHierarchy>(item);
        return hierarchy && HasInterface(hierarchy->QueryParent(), kSpecialMoveParentMarkerIID);
    }

    // Carrying the link interface is the whole test; FilterItems drops items by the same sign.
    bool16 IsStandOff(const UIDRef& item) const override
    {
        return Instantiate<IRelatedItemLink>(item) != nullptr;
    }

    // Judged by class and not by children, so an empty frame counts as a container too.
    bool16 IsContainer(const UIDRef& item) const override
    {
        const ClassID bossClass = GetClass(Instantiate<ILXUnknown>(item));
        return bossClass == kSplineBoss || bossClass == kGroupBoss;
    }

    ItemKind GetItemKind(const UIDRef& item) const override
    {
        return TextFrameOf(Instantiate<ILXUnknown>(item)) ? kTextItemKind : kOtherItemKind;
    }

    // The frame's flag is read only through TextFrameOf, so it has no effect while the frame holds
    // no text.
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

    bool16 IsGuide(const ILXUnknown* item) const override { return GetClass(item) == kGuideBoss; }
    /// Guides are moved by trackers of their own.
    bool16 PreventsTransform(const UIDRef& item) const override
    {
        // The veto set holds bare UIDs, so the item's database isn't compared.
        return IsGuide(Instantiate<ILXUnknown>(item)) || The<EditVetoes>().transform.contains(item.uid);
    }
    bool16 IsGraphic(const ILXUnknown* item) const override { return GetClass(item) == kImageBoss; }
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
        // The test needs the list as it was, because parents are removed along with their
        // children. With a group, its frame and the frame's image listed, the frame goes because
        // of the group and the image because of the frame, which leaves the group. Only the direct
        // parent is looked up: with the group and the image alone, both stay.
        const UIDList all = items;
        RemoveItemsIf(items, [&](const UIDRef& ref) {
            const auto item = Instantiate<IHierarchy>(ref);
            return item && all.Location(item->GetParentUID()) != kNotFound;
        });
    }

    void FilterItems(UIDList& items) const override
    {
        RemoveItemsIf(items, [](const UIDRef& item) {
            return HasInterface(Instantiate<IHierarchy>(item), IRelatedItemLink::kIID);
        });
    }
};

struct ItemModelUtils : CLXUnknown<IItemModelUtils> {
    using CLXUnknown::CLXUnknown;

    void NotifyChange(IDataBase* dataBase, ClassID change, LXIID protocol, void* changedBy, void*) override
    {
        // Without a document, or a subject on it, the change goes unannounced.
        if (InterfacePtr<ISubject> subject{QueryDocumentOf(dataBase)})
            subject->ChangeInDataBase(dataBase, change, protocol, changedBy);
    }

    // Puts the frame in the place of an image, as a frame is what holds it. Order and length stay
    // the same, so a list with both a frame and its image ends up naming the frame twice. An image
    // without a parent stays.
    void AdjustItemList(UIDList& items) const override
    {
        for (UID& item : items) {
            const auto node = Instantiate<Node>({items.GetDataBase(), item});
            if (node && GetClass(node) == kImageBoss && node->Parent())
                item = GetUID(node->Parent());
        }
    }

    /// Halfway between two handles of the left side, and of the right.
    PortPoints GetPortPoints(const ILXUnknown* frame) const override
    {
        // For a box from (0, 0) to (200, 100) the ports lie at (0, 25) and (200, 75). The frame
        // must have item geometry.
        const LXRect box = Peek<IItemGeometry>(frame)->GetBoundingBox();
        return {{box.left, box.top + box.Height() / 4}, {box.right, box.bottom - box.Height() / 4}};
    }
};

struct ItemBoundsUtils : CLXUnknown<IItemBoundsUtils> {
    using CLXUnknown::CLXUnknown;

    // The item's own matrix is applied first and the caller's second, so the caller's has to start
    // from the pasteboard.
    LXRect GetBounds(const UIDRef& node, const MatrixRecord& coordinates) const override
    {
        const auto geometry = Instantiate<IItemGeometry>(node);
        return geometry ? geometry->GetBoundingBox(InnerToPasteboardMatrix(geometry) * coordinates.matrix)
                        : kEmptyRect;
    }

    LXRect GetBounds(const UIDList& nodes, const MatrixRecord& coordinates) const override
    {
        // The first item's box starts the union, so the list must hold at least one item.
        LXRect bounds = GetBounds(nodes.GetRef(0), coordinates);
        for (int32 i = 1; i < nodes.Length(); ++i)
            bounds = Union(bounds, GetBounds(nodes.GetRef(i), coordinates));
        return bounds;
    }
};

struct LayerOfItemUtils : CLXUnknown<ILayerOfItemUtils> {
    using CLXUnknown::CLXUnknown;

    // The search begins at the item itself, so a layer answers with its own UID.
    UID GetLayerUID(const IHierarchy* item) const override
    {
        return item ? GetUID(As<Node>(item)->FindOwnOrEnclosing(ILayerInfo::kIID)) : kInvalidUID;
    }
};

struct HandleShapeUtils : CLXUnknown<IHandleShapeUtils> {
    using CLXUnknown::CLXUnknown;

    // Asking for points is a preference, not a condition: an item without a path handle shape
    // falls back to its ordinary one.
    InterfacePtr<IHandleShape> QueryHandleShape(bool16 forPoints, const UIDRef& item) const override
    {
        auto shape = forPoints ? Instantiate<IHandleShape>(item, kPathHandleShapeIID) : nullptr;
        return shape ? shape : Instantiate<IHandleShape>(item);
    }

    /// The handle of an upright square that lies most nearly in the same direction from the centre.
    LXRect::PointIndex GetHandleKind(const PointSelector& handle, const IGeometry* item) const override
    {
        constexpr LXRect kSquare{-1, -1, 1, 1};
        const LXRect::PointIndex own = LXRect::IndexToPointIndex(handle.point);
        // Without an item there is no matrix to turn the handle by, and an index from kCenter on
        // has no direction, so the index is returned unchanged.
        if (!item || own < LXRect::kTop || own >= LXRect::kCenter)
            return own;

        const LXMatrix matrix = item->GetInnerToPasteboardMatrix();
        // Subtracting the transformed origin cancels the matrix's translation and leaves only the
        // direction from the centre to the handle.
        const LXPoint way = matrix.Transform(kSquare.GetPoint(own)) - matrix.Transform(kZeroPoint);
        // Dividing by the candidate's length keeps corners, which lie farther out than sides, from
        // winning by distance alone. For an item turned by 30 degrees the right handle points
        // along (0.87, 0.5): the right side scores 0.87 and the nearest corner 1.37 / 1.41 = 0.97,
        // so it acts as that corner. The length of the handle's own direction is the same for all
        // candidates and can stay in.
        const auto alignment = [&](int32 index) {
            const LXPoint other = kSquare.GetPoint(LXRect::IndexToPointIndex(index));
            return (way.x * other.x + way.y * other.y) / std::hypot(other.x, other.y);
        };
        return LXRect::IndexToPointIndex(
            std::ranges::max(std::views::iota(0, int32{LXRect::kCenter}), {}, alignment));
    }

    // The range check relies on the order of the enumerators: a kind added between the two ends is
    // accepted as well.
    bool16 IsPathPointSelector(const IPathGeometry* paths, const PointSelector& selector) const override
    {
        return HasPoint(paths, selector.path, selector.point) && selector.kind >= kLeftDirectionPoint &&
               selector.kind <= kSegmentAfterPoint;
    }

    // Selects anchors only, not direction points or segments. A path that doesn't exist gives an
    // empty list.
    R8Vector<PointSelector> GetPathPointSelectors(const IPathGeometry* paths, int32 path) const override
    {
        R8Vector<PointSelector> points;
        if (HasPath(paths, path)) {
            for (int32 point = 0; point < paths->GetPointCount(path); ++point)
                points.push_back({path, point, kAnchorPoint});
        }
        return points;
    }

    // Without a selection object the list is left as it is, rather than emptied.
    void FilterByPointSelection(UIDList& items, const IPathPointSelection* selection) const override
    {
        if (selection)
            RemoveItemsIf(items, [&](const UIDRef& item) { return !selection->HasSelectedPoints(item); });
    }

    void FilterPathItems(UIDList& items) const override
    {
        RemoveItemsIf(items, [](const UIDRef& item) { return !Instantiate<IPathGeometry>(item); });
    }

    void MakeRectPath(IPathGeometry* paths, const LXRect& rect) const override
    {
        if (!paths)
            return;
        // A rectangle dragged from right to left or upwards has its sides swapped. Normalizing a
        // copy makes the corners run clockwise from the real left top, the order that AddFrame
        // uses too.
        LXRect box = rect;
        box.Normalize();
        paths->RemoveAllPaths();
        const int32 path = paths->AddPath(4);
        for (const auto corner :
             {LXRect::kLeftTop, LXRect::kRightTop, LXRect::kRightBottom, LXRect::kLeftBottom})
            paths->AppendPoint(path, LXPathPoint::Plain(box.GetPoint(corner)));
        paths->SetPathOpen(path, false);
    }
};

/// Answers the grid that a test has put on the spread's document, for every page.
struct GridPrefsUtils : CLXUnknown<IGridPrefsUtils> {
    using CLXUnknown::CLXUnknown;

    void PrepareLiveRedraw(IDataBase*) override {}

    InterfacePtr<IGridPrefs> QueryGridPrefs(int32, const ISpread* spread) const override
    {
        // The page index is ignored, and a document without grid preferences gives null.
        return InterfacePtr<IGridPrefs>{QueryDocumentOf(GetDataBase(spread))};
    }
};

struct TextFramePortUtils : CLXUnknown<ITextFramePortUtils> {
    using CLXUnknown::CLXUnknown;

    // No value means that the item holds no text, which keeps it apart from a text frame whose
    // state is 0.
    std::optional<int32> GetPortState(const ILXUnknown* item) const override
    {
        const Frame* frame = TextFrameOf(item);
        return frame ? std::optional{frame->portState} : std::nullopt;
    }

    // Either port leads back to the item's own frame, since a story here has just one.
    UID GetPortFrameUID(const ILXUnknown* item, int32) const override { return GetUID(TextFrameOf(item)); }

    std::optional<LXRect> GetPortBounds(const ILXUnknown* item,
                                        const LXMatrix& pasteboardToDevice) const override
    {
        constexpr LXReal kPortReach = 5;
        if (!TextFrameOf(item))
            return std::nullopt;

        // The rectangle spans both port points and is grown only after the transformation, so the
        // reach is 5 device units at any zoom. With identity matrices, ports at (0, 25) and (200,
        // 75) give a box from (-5, 20) to (205, 80).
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

        // The centre is taken from the untransformed box and then carried over, so it follows a
        // turned item. The comparison is made in window coordinates, while the point comes in as a
        // pasteboard point.
        const LXPoint center = TransformInnerPointToPasteboard(item, item->GetBoundingBox().Center());
        return HitRectAround(view, center, tolerance).PointIn(view->ContentToWindowTransform(point));
    }

    bool16 IsOnAnchor(POINT globalPoint, const ILXUnknown* item) const override
    {
        const InterfacePtr<IPathGeometry> paths{item};
        const LXRect near =
            LXRect{LXPoint{globalPoint}, LXPoint{globalPoint}}.Grown(IPageItemHitTest::kUsualTolerance);
        const auto view = Layout()->QueryFrontView();
        // Anchors are brought to global coordinates, where the tolerance square was built, so the
        // reach doesn't change with the zoom. Direction points aren't tested, and an item without
        // paths never enters the loop.
        for (int32 path = 0; paths && path < paths->GetPathCount(); ++path) {
            for (int32 point = 0; point < paths->GetPointCount(path); ++point) {
                const LXPoint anchor =
                    TransformInnerPointToPasteboard(item, paths->GetPoint(path, point).anchor);
                if (near.PointIn(view->ContentToGlobalTransform(anchor)))
                    return true;
            }
        }
        return false;
    }

    // An item without a path handle shape has no segment to hit, so the answer is false.
    bool16 IsOnSegment(POINT globalPoint, const ILXUnknown* item, int32 tolerance) const override
    {
        const auto view = Layout()->QueryFrontView();
        const InterfacePtr<IHandleShape> shape{item, kPathHandleShapeIID};
        const LXPoint point = Layout()->GlobalToPasteboard(globalPoint, view);
        Probe probe{view, point, tolerance};
        // To a handle shape, the centre handle is a part of the outline.
        return shape && shape->HitTestControlPointPath(probe.graphics, probe.hitRect) &&
               !IsOnCenterHandle(view, Peek<IItemGeometry>(item), point, tolerance);
    }

    // Asks about the selection of the front view and stops at the first item whose segment is hit.
    bool16 IsOnSelectedSegment(POINT globalPoint, int32 tolerance) const override
    {
        const UIDList& items = ItemSelectionOf(Layout()->QueryFrontView())->Items();
        return std::ranges::any_of(items, [&](UID item) {
            return IsOnSegment(globalPoint, Instantiate<ILXUnknown>({items.GetDataBase(), item}), tolerance);
        });
    }

    /// A whole path, or a segment, drags more than the one point that stays inside.
    bool16 IsPointOutsideBounds(const UIDRef& item, const PointSelector& handle,
                                const LXRect& bounds) const override
    {
        // The order of the checks separates three cases: a path that doesn't exist is not outside,
        // an existing path without the named point is, and a real point is judged by its anchor.
        // The bounds have to be in pasteboard coordinates, as the anchor is carried there.
        const auto paths = Instantiate<IPathGeometry>(item);
        if (!HasPath(paths, handle.path))
            return false;
        if (!HasPoint(paths, handle.path, handle.point))
            return true;
        return !bounds.PointIn(
            TransformInnerPointToPasteboard(paths, paths->GetPoint(handle.path, handle.point).anchor));
    }

    static InterfacePtr<ILayoutUtils> Layout() { return UtilsBoss::QueryUtils<ILayoutUtils>(); }
};

struct BoundingBoxUtils : CLXUnknown<IBoundingBoxUtils> {
    using CLXUnknown::CLXUnknown;

    // The preference holds for the whole host, so the item makes no difference.
    bool16 BarsBoxHandles(const IItemGeometry*) const override
    {
        return The<HandlePreferences>().barsBoxHandles;
    }
};

struct SolidAnchorUtils : CLXUnknown<ISolidAnchorUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 PrefersSolidAnchors() const override { return The<HandlePreferences>().prefersSolidAnchors; }
};

} // namespace

// The utilities must share this boss because some reach others through it, as GetPortBounds does
// to get the port points.
void InstallItemUtils()
{
    DefineBoss(kUtilsBoss)
        .With<BoundingBoxUtils>()
        .With<CenterHandleUtils>()
        .With<GridPrefsUtils>()
        .With<HandleShapeUtils>()
        .With<ItemBoundsUtils>()
        .With<ItemKindUtils>()
        .With<ItemListUtils>()
        .With<ItemModelUtils>()
        .With<LayerOfItemUtils>()
        .With<PageItemUtils>()
        .With<SolidAnchorUtils>()
        .With<TextFramePortUtils>();
}

} // namespace standin
