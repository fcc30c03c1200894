/*
 * Draws the path of a tracker with its handles, and works out the area that the feedback covers.
 * DrawTrackerExtra strokes the outline, then fills and strokes the handle marks in separate
 * passes, with CreateTrackerPaths and CreateHandlePaths supplying the paths. DraggedPoint tells
 * both of them which path points surround the dragged one. GetTrackerBounds joins the dragged
 * bounds with the reach of the smart guides, so it has to keep pace with what DrawSmartGuides
 * draws. Both take the dragged area from GetDraggedBounds.
 */
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/tracking/TrackerData.h"
#include "sprites/feedback/CSprite.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

constexpr LXReal kAnchorSize = 3;
constexpr LXReal kGuidesOutset = 2;
constexpr LXReal kTrackerOutset = 6;

/// The point of a tracker's path that is being dragged, and those around it.
class DraggedPoint {
public:
    /// Nothing when the tracker names no point of its paths.
    static std::optional<DraggedPoint> In(const IPathGeometry* paths)
    {
        // The selection is another interface on the same object as the paths.
        const InterfacePtr<IDraggedPoint> dragged{paths};
        if (!dragged)
            return std::nullopt;
        const PointSelector& at = dragged->Get();
        // Checked once here, so that Point can read without checking. The paths must not lose
        // points while the result is in use.
        if (!HasPoint(paths, at.path, at.point))
            return std::nullopt;
        return DraggedPoint{paths, at};
    }

    LXPathPoint Point() const { return fPaths->GetPoint(fAt.path, fAt.point); }
    /// Whether it is the segment after the point that is dragged.
    bool IsSegment() const { return fAt.kind == kSegmentAfterPoint; }
    std::optional<LXPathPoint> Previous() const { return Neighbor(-1); }
    std::optional<LXPathPoint> Next() const { return Neighbor(1); }
    std::optional<LXPathPoint> AfterNext() const { return Neighbor(2); }

private:
    DraggedPoint(const IPathGeometry* paths, const PointSelector& at) : fPaths(paths), fAt(at) {}

    std::optional<LXPathPoint> Neighbor(int32 steps) const
    {
        const int32 count = fPaths->GetPointCount(fAt.path);
        // A closed path wraps: with 4 points, one step on from 3 is 0, and one step back from 0 is
        // 3. On an open path such steps leave the range and give nothing.
        const int32 index =
            fPaths->IsPathOpen(fAt.path) ? fAt.point + steps : (fAt.point + steps + count) % count;
        // The last test drops a wrap back onto the point itself, as two steps do on a closed path
        // of two points.
        if (index < 0 || index >= count || index == fAt.point)
            return std::nullopt;
        return fPaths->GetPoint(fAt.path, index);
    }

    // Not owned; the paths must outlive this object.
    const IPathGeometry* fPaths;
    PointSelector fAt;
};

void AddPointMarks(IGraphicsContext* context, const DraggedPoint& dragged, bool withDirections)
{
    const auto utils = UtilsBoss::QueryUtils<IHandlePathUtils>();
    const auto markAnchor = [&](const LXPathPoint& point) {
        utils->AddSquare(context->GetPortExtension(), context->GetPort(), point.anchor, kAnchorSize,
                         IHandlePathUtils::kForDrawing);
    };
    const auto markDirection = [&](const LXPathPoint& point, const LXPoint& direction) {
        // A direction that coincides with its anchor gets no mark, since it would fall on the
        // anchor's square.
        if (withDirections && point.type != kPlainPoint && direction != point.anchor)
            utils->AddDirectionMark(context->GetPortExtension(), context->GetPort(), direction);
    };

    const LXPathPoint point = dragged.Point();
    markAnchor(point);
    // For a dragged segment only the directions that shape it are marked: the right one of its
    // start and the left one of its end.
    if (!dragged.IsSegment())
        markDirection(point, point.left);
    markDirection(point, point.right);

    if (const auto previous = dragged.Previous()) {
        markAnchor(*previous);
        if (!dragged.IsSegment())
            markDirection(*previous, previous->right);
    }
    if (const auto next = dragged.Next()) {
        markAnchor(*next);
        markDirection(*next, next->left);
    }
    // A dragged segment ends at the next point, so its neighbour on that side is the point after.
    if (const auto afterNext = dragged.AfterNext(); afterNext && dragged.IsSegment())
        markAnchor(*afterNext);
}

/// Where the item shows on the spread, even if it is another spread's. Nothing for an item that is not there.
std::optional<LXRect> GetItemPasteboardBounds(const LXMatrix& spreadMatrix, const UIDRef& item,
                                              const ISpread* spread)
{
    const auto geometry = Instantiate<IItemGeometry>(item);
    if (!geometry)
        return std::nullopt;

    LXMatrix matrix = InnerToPasteboardMatrix(geometry);
    // On a master spread the items are taken where they are, without moving them from one spread
    // to another.
    if (const auto home = QuerySpreadOf(item); !IsMaster(spread) && home != spread) {
        const LXMatrix homeMatrix = home ? InnerToPasteboardMatrix(home) : LXMatrix{};
        // The leftmost matrix applies first: out of the home spread's place, then into this
        // spread's. With the home at 1000 and this spread at 200, an item at 1050 lies 50 into its
        // home and shows at 250. A home matrix without an inverse is left in.
        matrix = matrix * homeMatrix.Inverse().value_or(LXMatrix{}) * spreadMatrix;
    }
    return geometry->GetBoundingBox(matrix);
}

/// What the spread's smart guides can cover. It is in device coordinates, as the dragged bounds are.
LXRect GetGuidesBounds(const ISpread* spread, const LXMatrix& toDevice, const LXRect& dragged)
{
    const auto data = QuerySmartGuideData(spread);
    if (!data)
        return kZeroRect;

    LXRect bounds;
    // The first area replaces the starting rectangle, which would otherwise count in the union.
    const auto add = [&](const LXRect& area) { bounds = bounds.IsEmpty() ? area : Union(bounds, area); };
    const auto addGuide = [&](const std::optional<ISmartGuideData::Guide>& guide, const LXPoint& aside) {
        if (!guide)
            return;
        const LXLineSeg& line = guide->segment;
        // A line has no thickness, so it is widened by one pasteboard unit to each side: a
        // horizontal guide at 50 covers 49 to 51.
        add(toDevice.Transform(
            LXRect{LXPoint{line.Left(), line.Top()} - aside, LXPoint{line.Right(), line.Bottom()} + aside}));
    };
    const auto boundsOf = [&](UID item) {
        return GetItemPasteboardBounds(InnerToPasteboardMatrix(spread), {GetDataBase(spread), item}, spread);
    };
    const auto addPair = [&](const std::optional<ISmartGuideData::ItemPair>& pair, const LXPoint& lane) {
        const auto first = pair ? boundsOf(pair->front()) : std::nullopt;
        const auto second = pair ? boundsOf(pair->back()) : std::nullopt;
        if (!first || !second)
            return;
        // The dragged bounds are in device coordinates already, so only the items are transformed.
        // AddGapMarkers may use the lane on either side, so both sides grow by its width; a
        // negative inset enlarges.
        LXRect area = Union(toDevice.Transform(Union(*first, *second)), dragged);
        area.Inset(-lane.x, -lane.y);
        add(area);
    };

    addGuide(data->GetHorizontalGuide(), {0, 1});
    addGuide(data->GetVerticalGuide(), {1, 0});
    addPair(data->GetVerticalSpacingPair(), {kSpacingLaneWidth, 0});
    addPair(data->GetHorizontalSpacingPair(), {0, kSpacingLaneWidth});
    // The empty case is kept apart, because growing it would make an area at the origin that
    // GetTrackerBounds would take for guides.
    return bounds.IsEmpty() ? kZeroRect : bounds.Grown(kGuidesOutset);
}

} // namespace

void CSprite::DrawTrackerExtra(IGraphicsContext* context, int32 flags)
{
    const InterfacePtr<IPathGeometry> paths{this};
    if (!context || !paths || paths->GetPathCount() == 0)
        return;

    IGraphicsPort* port = context->GetPort();
    const SavedPortState saved{port};
    const XorScope mode{context->GetPortExtension(), flags};
    UseHiliteColor(port);
    port->SetLineWidth(IGraphicsPort::kHairline);

    port->NewPath();
    CreateTrackerPaths(context);
    port->Stroke();

    // The squares are filled before they are stroked, so that their outline comes last. Direction
    // marks are left out of this pass, so they are stroked but not filled.
    port->NewPath();
    CreateHandlePaths(context, /*withDirections=*/false);
    port->SetRGBColor(kWhiteColor);
    port->Fill();

    port->NewPath();
    CreateHandlePaths(context, /*withDirections=*/true);
    UseHiliteColor(port);
    port->Stroke();
}

void CSprite::CreateTrackerPaths(IGraphicsContext* context)
{
    const InterfacePtr<IPathGeometry> paths{this};
    if (!paths)
        return;

    IGraphicsPort* port = context->GetPort();
    GPortOutlineInfo outline{port};
    paths->GetOutline(&outline);

    const auto dragged = DraggedPoint::In(paths);
    if (!dragged)
        return;

    const auto addDirectionLine = [&](const std::optional<LXPathPoint>& point, PathPointIndex side) {
        if (point && point->type != kPlainPoint)
            AddLine(port, point->anchor, point->GetPoint(side));
    };
    // The sides are chosen as in AddPointMarks, so that direction lines and direction marks belong
    // together; a change to one needs the same change in the other.
    if (!dragged->IsSegment())
        addDirectionLine(dragged->Point(), kLeftDirectionPoint);
    addDirectionLine(dragged->Point(), kRightDirectionPoint);
    if (!dragged->IsSegment())
        addDirectionLine(dragged->Previous(), kRightDirectionPoint);
    addDirectionLine(dragged->Next(), kLeftDirectionPoint);
}

void CSprite::CreateHandlePaths(IGraphicsContext* context, bool16 withDirections)
{
    const InterfacePtr<IPathGeometry> paths{this};
    if (!paths)
        return;

    if (const auto dragged = DraggedPoint::In(paths))
        AddPointMarks(context, *dragged, withDirections);
    // Lone points are left to the stroking pass, the one with directions. The path of the dragged
    // point is handed over, or kNone when the tracker has no such selection.
    if (withDirections && fHandleVariant && !fDrawHandles) {
        const InterfacePtr<IDraggedPoint> dragged{this};
        MarkLonePoints(context->GetPort(), paths, LXMatrix{},
                       dragged ? dragged->Get().path : PointSelector::kNone);
    }
}

LXRect CSprite::GetTrackerBounds(IGraphicsContext* context, int32 flags)
{
    if (!context)
        return kZeroRect;

    const LXMatrix toDevice = context->GetTransform();
    const LXRect dragged = toDevice.Transform(GetDraggedBounds(fDragMatrix).value_or(kEmptyRect));
    const LXRect guides = GetGuidesBounds(QueryGuideSpread(fView, fCurrentPoint, flags), toDevice, dragged);
    // The guides already carry an outset of 2, so with the 6 added here they reach 8 device units
    // beyond their own area.
    return (guides.IsEmpty() ? dragged : Union(guides, dragged)).Grown(kTrackerOutset);
}

/// On the pasteboard: of the tracker's path, or else of the items. Nothing without either.
std::optional<LXRect> CSprite::GetDraggedBounds(const LXMatrix& dragMatrix) const
{
    if (const InterfacePtr<IPathGeometry> paths{this}; paths && paths->GetPathCount() > 0)
        return paths->GetBoundingBox(dragMatrix);
    if (!HasItems())
        return std::nullopt;
    // A path is measured under the matrix itself, whereas items are measured first and their
    // common rectangle is transformed. The check above must come first, as fItemList is used here
    // without another.
    return dragMatrix.Transform(
        UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(*fItemList, MatrixRecord{}));
}
