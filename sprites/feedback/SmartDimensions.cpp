/*
 * Works out the frame that a tracker is dragging, asks the view's ISmartDimensionData for items of
 * equal width or height, and draws a double-headed arrow beside those in view. FrameOf supplies
 * the polygon and says which of the two sizes the drag changes; both entry points search by those
 * sizes only. DrawSmartDimensions then saves the port, sets its line style, goes over to device
 * space and lets ItemMarker walk the lists. The frame itself is marked last, and only for a size
 * for which some other item was marked.
 */
#include "sprites/feedback/SmartDimensions.h"

#include "platform/graphics/LineStyle.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/ItemLinks.h"
#include "platform/host/tracking/TrackerData.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/FindMasterItemsIterator.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

constexpr int32 kNoHandle = -1;

// The bottom, left, right and top side.
bool16 IsHandleOnSideA(int32 handle)
{
    // A corner answers true to two of these four tests, as kLeftBottom does here and in
    // IsHandleOnSideB, so dragging it counts as changing both sizes.
    return handle == LXRect::kLeftBottom || handle == LXRect::kBottom || handle == LXRect::kRightBottom;
}

bool16 IsHandleOnSideB(int32 handle)
{
    return handle == LXRect::kLeftBottom || handle == LXRect::kLeft || handle == LXRect::kLeftTop;
}

bool16 IsHandleOnSideC(int32 handle)
{
    return handle == LXRect::kRightBottom || handle == LXRect::kRight || handle == LXRect::kRightTop;
}

bool16 IsHandleOnSideD(int32 handle)
{
    return handle == LXRect::kLeftTop || handle == LXRect::kTop || handle == LXRect::kRightTop;
}

// The range is checked before the conversion, so only indices from 0 to kCenter reach
// IndexToPointIndex. A tracker without resize data gives kNoHandle too.
int32 HandleOf(const ILXUnknown* tracker)
{
    const InterfacePtr<IResizeTrackerData> resize{tracker};
    const int32 index = resize ? resize->GetHandleID().point : kNoHandle;
    return index >= 0 && index <= LXRect::kCenter ? LXRect::IndexToPointIndex(index) : kNoHandle;
}

/// The frame that a tracker is making or resizing.
struct DraggedFrame {
    /// On the pasteboard.
    LXPolygon4 polygon;
    // Only a size that the drag changes is searched for. Both stay true for a frame that is being
    // made.
    bool changesWidth = true;
    bool changesHeight = true;

    // Corner 0 to 1 is the top edge and 0 to 3 the left one. Measuring along the edges gives the
    // side lengths of a rotated frame, where a bounding box would be larger.
    LXReal Width() const { return Distance(polygon[0], polygon[1]); }
    LXReal Height() const { return Distance(polygon[0], polygon[3]); }
    // One size is enough: a frame 100 wide and 0 high still counts.
    bool HasSize() const { return !RealsEqual(Width(), 0) || !RealsEqual(Height(), 0); }
};

// The resize polygon is preferred. Without one, the rectangle is built from the drag's two points,
// and without drag data it is the zero rectangle, which HasSize turns down.
DraggedFrame FrameOf(const ILXUnknown* tracker)
{
    const InterfacePtr<IResizePolygon> resized{tracker};
    if (const auto polygon = resized ? resized->GetPolygon() : std::nullopt) {
        const int32 handle = HandleOf(tracker);
        // Dragging kRight gives true and false, a corner gives true twice, and the centre gives
        // false twice, so that neither list is filled.
        return {*polygon, IsHandleOnSideB(handle) || IsHandleOnSideC(handle),
                IsHandleOnSideD(handle) || IsHandleOnSideA(handle)};
    }

    const InterfacePtr<IDynamicTrackerData> drag{tracker};
    LXRect rect = drag ? LXRect{drag->GetStartPoint(), drag->GetCurrentPoint()} : kZeroRect;
    // A drag up and to the left, say from (50, 40) to (10, 10), has its corners swapped.
    // Normalizing makes (10, 10) the left top, and the placing of the markers relies on that
    // order.
    rect.Normalize();
    return {LXPolygon4{rect}};
}

void DrawMarker(IGraphicsPort* port, const LXPoint& from, const LXPoint& to)
{
    constexpr LXReal kTickReach = 3;
    const auto nearestPixel = [](const LXPoint& point) {
        return LXPoint{std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
    };
    const auto direction = DirectionBetween(from, to);
    // Ends that round to the same pixel, such as (10.2, 5) and (10.4, 5), would leave only heads
    // and ticks on top of each other.
    if (!direction || nearestPixel(from) == nearestPixel(to))
        return;

    const LXPoint tick = Perpendicular(*direction) * kTickReach;
    port->NewPath();
    DrawSpacingArrow(port, from, to);
    AddLine(port, from + tick, from - tick);
    AddLine(port, to + tick, to - tick);
    port->Stroke();
}

/// From an edge to the marker beside it; nothing for an edge without length.
std::optional<LXPoint> MarkerOffset(const LXPoint& from, const LXPoint& to)
{
    // Perpendicular turns (1, 0) into (0, 1), so the order of the two points decides the side.
    // With y growing downwards, left to right gives an offset below the edge, and bottom to top
    // gives one to its right.
    constexpr LXReal kMarkerDistance = 8;
    const auto direction = DirectionBetween(from, to);
    return direction ? std::optional{Perpendicular(*direction) * kMarkerDistance} : std::nullopt;
}

/// Marks the width: under the item, or over it when its bottom is out of view.
void DrawEqualSizeMarkerA(IGraphicsPort* port, const LXPolygon4& item, const LXRect& view)
{
    // For an upright item from (10, 20) to (110, 70) the offset is (0, 8). The marker runs at y =
    // 78, or at y = 12 when 70 is not less than the view's bottom.
    const auto offset = MarkerOffset(item[3], item[2]);
    if (offset && RealLess(item[3].y, view.bottom))
        DrawMarker(port, item[3] + *offset, item[2] + *offset);
    else if (offset)
        DrawMarker(port, item[0] - *offset, item[1] - *offset);
}

/// Marks the height: right of the item, or left of it when its right side is out of view.
void DrawEqualSizeMarkerB(IGraphicsPort* port, const LXPolygon4& item, const LXRect& view)
{
    // The points go from bottom to top, so the offset points right: a right side at x = 110 is
    // marked at x = 118, and the fallback for a left side at x = 10 is x = 2.
    const auto offset = MarkerOffset(item[3], item[0]);
    if (offset && RealLess(item[1].x, view.right))
        DrawMarker(port, item[1] + *offset, item[2] + *offset);
    else if (offset)
        DrawMarker(port, item[0] - *offset, item[3] - *offset);
}

/// Marks items wherever a view shows them. The port must be in device coordinates.
class ItemMarker {
public:
    using DrawFunction = void (*)(IGraphicsPort*, const LXPolygon4&, const LXRect&);

    // The dragged list is kept by reference and must outlive the marker. Its length is tested
    // before GetRef(0), so it may be empty.
    ItemMarker(IGraphicsPort* port, const LXMatrix& toDevice, const IControlView* view, const UIDList& dragged)
        : fPort(port),
          fToDevice(toDevice),
          fViewRect(view->GetBBox()),
          fDragged(dragged),
          fSpreads(UtilsBoss::QueryUtils<ILayoutUtils>()->GetVisibleSpreads(view)),
          fDragsOneMasterItem(dragged.Length() == 1 && IsMaster(QuerySpreadOf(dragged.GetRef(0))))
    {
    }

    /// Answers whether any was in view.
    bool MarkItems(const UIDList& items, DrawFunction draw) const
    {
        if (items.empty())
            return false;

        // The |= below evaluates its right-hand side each time; an || would stop drawing after the
        // first item marked.
        bool marked = false;
        for (int32 i = 0; i < fSpreads.Length(); ++i)
            marked |= MarkMasterItems(Instantiate<ISpread>(fSpreads.GetRef(i)), items, draw);
        for (int32 i = 0; i < items.Length(); ++i) {
            const auto geometry = Instantiate<IItemGeometry>(items.GetRef(i));
            // Passes over dragged items, items linked to a dragged master item, and items whose
            // own spread is a master or isn't visible.
            if (geometry && !IsDragged(items[i]) && !OverridesDraggedItem(geometry) &&
                IsOnShownSpread(geometry))
                marked |= MarkIfInView(geometry, InnerToPasteboardMatrix(geometry), draw);
        }
        return marked;
    }

    void MarkFrame(const DraggedFrame& frame, DrawFunction draw) const
    {
        draw(fPort, frame.polygon.Transformed(fToDevice), fViewRect);
    }

private:
    bool MarkMasterItems(const ISpread* spread, const UIDList& items, DrawFunction draw) const
    {
        UIDList found{items.GetDataBase()};
        R8Vector<LXMatrix> matrices;
        // Fills both lists in step: matrices[i] places found[i] on the pasteboard for this spread,
        // so a master item can be marked on several spreads.
        FindMasterItemsIterator{spread, &found, &items, &matrices}.IterateChildren();

        bool marked = false;
        for (int32 i = 0; i < found.Length(); ++i) {
            if (const auto geometry = Instantiate<IItemGeometry>(found.GetRef(i));
                geometry && !IsDragged(found[i]))
                marked |= MarkIfInView(geometry, matrices[i], draw);
        }
        return marked;
    }

    bool MarkIfInView(const IItemGeometry* item, const LXMatrix& toPasteboard, DrawFunction draw) const
    {
        // Transforms the corners one by one, so a rotated item keeps its slanted edges and its
        // marker runs parallel to them. Only the test for being in view uses the upright rectangle
        // around it.
        const LXPolygon4 polygon = LXPolygon4{item->GetBoundingBox()}.Transformed(toPasteboard * fToDevice);
        if (!polygon.GetContainingRect().Overlaps(fViewRect))
            return false;
        draw(fPort, polygon, fViewRect);
        return true;
    }

    bool IsDragged(UID item) const { return fDragged.Location(item) != kNotFound; }

    bool OverridesDraggedItem(const ILXUnknown* item) const
    {
        const InterfacePtr<IMasterItemLink> link{item};
        if (!fDragsOneMasterItem || !link)
            return false;
        // The link holds a master spread and an index on it. Together they lead to the master
        // item, whose UID can be compared with the dragged ones.
        const auto master = Instantiate<ISpread>({GetDataBase(item), link->GetMasterSpreadUID()});
        return master && IsDragged(master->GetItemUID(link->GetMasterItemIndex()));
    }

    bool IsOnShownSpread(const ILXUnknown* item) const
    {
        const auto spread = QuerySpreadOf(GetUIDRef(item));
        return spread && !IsMaster(spread) && fSpreads.Location(GetUID(spread)) != kNotFound;
    }

    IGraphicsPort* fPort;
    LXMatrix fToDevice;
    LXRect fViewRect;
    const UIDList& fDragged;
    UIDList fSpreads;
    bool fDragsOneMasterItem;
};

void PrepareForMarkers(IGraphicsPort* port, const UIDRef& color)
{
    port->NewPath();
    port->SetLineWidth(IGraphicsPort::kHairline);
    if (const InterfacePtr<IPortLineStyle> style{port}) {
        style->SetLineCap(IPortLineStyle::kButtCap);
        style->SetLineJoin(IPortLineStyle::kMiterJoin);
    }
    UseColor(port, color);
}

/// A tracker's paths are seldom in a database, and a tracker that makes a frame has no items yet.
IDataBase* DataBaseOfDrag(const IPathGeometry* paths, const UIDList& items, const IControlView* view)
{
    if (paths->GetPathCount() > 0 && GetDataBase(paths))
        return GetDataBase(paths);
    return items.empty() ? GetDataBase(DocumentShownIn(view)) : items.GetDataBase();
}

} // namespace

bool HasItemsOfEqualSize(const ILXUnknown* tracker, const IControlView* view)
{
    const auto prefs = QuerySmartGuidePrefs();
    const InterfacePtr<ISmartDimensionData> data{view};
    const DraggedFrame frame = FrameOf(tracker);
    if (!prefs || !prefs->ShowsSmartDimensions() || !data || !frame.HasSize())
        return false;

    UIDList items{GetDataBase(DocumentShownIn(view))};
    // Heights are searched only if no width matched, since one match settles the answer.
    return (frame.changesWidth && data->GetItemsOfWidth(frame.Width(), items) != 0) ||
           (frame.changesHeight && data->GetItemsOfHeight(frame.Height(), items) != 0);
}

void DrawSmartDimensions(IGraphicsPort* port, const UIDList* draggedItems, const IPathGeometry* paths,
                         const IControlView* view, int32& shown)
{
    const auto prefs = QuerySmartGuidePrefs();
    if (!prefs || !prefs->ShowsSmartDimensions())
        return;

    // Cleared only after the preference test, so with the feature off the caller's value stays as
    // it was.
    shown = false;
    const InterfacePtr<ISmartDimensionData> data{view};
    const DraggedFrame frame = FrameOf(paths);
    if (!data || !frame.HasSize())
        return;

    const UIDList dragged = draggedItems ? *draggedItems : UIDList{};
    UIDList asWide{DataBaseOfDrag(paths, dragged, view)};
    // Copied while still empty, which gives both lists the same database.
    UIDList asHigh = asWide;
    if (frame.changesWidth)
        data->GetItemsOfWidth(frame.Width(), asWide);
    if (frame.changesHeight)
        data->GetItemsOfHeight(frame.Height(), asHigh);
    if (asWide.empty() && asHigh.empty())
        return;

    // Set before any marking, so it is also true when the matches turn out to be out of view or
    // dragged themselves.
    shown = true;
    // Declared before the device space and so destroyed after it, which makes the saved state the
    // last thing to be put back.
    const SavedPortState saved{port};
    PrepareForMarkers(port, prefs->GetColor());
    const DeviceSpace device{port};
    const ItemMarker marker{port, device.ToDevice(), view, dragged};
    const bool markedWidths = marker.MarkItems(asWide, DrawEqualSizeMarkerA);
    const bool markedHeights = marker.MarkItems(asHigh, DrawEqualSizeMarkerB);
    if (markedWidths)
        marker.MarkFrame(frame, DrawEqualSizeMarkerA);
    if (markedHeights)
        marker.MarkFrame(frame, DrawEqualSizeMarkerB);
}
