/*
 * Keeps the tree of a layout and answers questions of geometry about it: where an item lies, how
 * far it reaches, what its outline is. A node holds its children and stores just the matrix to its
 * parent, so a place on the pasteboard is found by walking up and multiplying. It also caches how
 * far its children reach, and changes to the tree, a matrix, a box or the paths go through
 * NoteChange, which empties the caches from there to the root. Arithmetic on single path points
 * and helpers for pasteboard coordinates come last.
 */
#include "standin/host/layout/Nodes.h"

#include "platform/graphics/Port.h"
#include "platform/host/layout/Drawing.h"
#include "platform/host/layout/Spread.h"

namespace standin {

namespace {

constexpr LXRect kEverywhere{-1e15, -1e15, 1e15, 1e15};

LXReal StrokeWidthOf(const ILXUnknown* node)
{
    const Looks* looks = Peek<Looks>(node);
    return looks && looks->stroke ? looks->strokeWidth : 0;
}

void Include(std::optional<LXRect>& bounds, const LXRect& more)
{
    // The first rectangle is united with itself, so no empty rectangle at the origin gets into the
    // bounds.
    bounds = Union(bounds.value_or(more), more);
}

/// Moves the part of a point that the selector names. A direction point, or a point at either end of a
/// segment, is left where it is when its anchor moves as well, which takes it along.
void TransformPart(std::vector<LXPathPoint>& points, const PointSelector& selected, const LXMatrix& matrix,
                   const std::function<bool(int32 point)>& anchorMoves)
{
    LXPathPoint& point = points[selected.point];
    switch (selected.kind) {
    case kAnchorPoint:
    case kWholePoint: point.TransformPoints(matrix); break;
    case kLeftDirectionPoint:
    case kRightDirectionPoint:
        if (!anchorMoves(selected.point)) {
            LXPoint& direction = selected.kind == kLeftDirectionPoint ? point.left : point.right;
            direction = matrix.Transform(direction);
        }
        break;
    case kSegmentAfterPoint: {
        const int32 next = (selected.point + 1) % LengthOf(points);
        if (!anchorMoves(selected.point))
            point.TransformPoints(matrix);
        // In a path of one point the segment ends where it starts, and the point must not be
        // transformed twice.
        if (next != selected.point && !anchorMoves(next))
            points[next].TransformPoints(matrix);
        break;
    }
    }
}

} // namespace

void Node::Insert(Node* child, int32 index)
{
    // The old parent's list may have the last reference to the child, so one is held before the
    // removal.
    auto held = Hold(child);
    child->RemoveFromParent();
    child->fParent = this;
    // The index counts after the removal: with A, B, C in the list, moving A to 1 gives B, A, C.
    // Whatever is no index, such as kOnTop, puts the child at the end, which is the top.
    fChildren.insert(IsIndexIn(fChildren, index) ? fChildren.begin() + index : fChildren.end(),
                     std::move(held));
    NoteChange();
}

void Node::RemoveFromParent()
{
    Node* parent = std::exchange(fParent, {}).Get();
    if (!parent)
        return;

    parent->NoteChange();
    // This may release the last reference to the node, so nothing after it may use the node.
    parent->fChildren.erase(parent->fChildren.begin() + IndexIn(parent->fChildren, this));
}

Node* Node::FindOwnOrEnclosing(LXIID iid)
{
    Node* node = this;
    while (node && !HasInterface(node, iid))
        node = node->Parent();
    return node;
}

void Node::SetInnerToParent(const LXMatrix& matrix)
{
    fInnerToParent = matrix;
    NoteChange();
}

const std::vector<LXRect>& Node::ReachOfChildren() const
{
    // The next NoteChange empties the list returned here, so do not keep the reference across a
    // change.
    if (fReachOfChildren.empty()) {
        for (const auto& child : fChildren)
            fReachOfChildren.push_back(child->ReachInParent());
    }
    return fReachOfChildren;
}

void Node::NoteChange()
{
    // The walk cannot stop at a cache that is already empty: a node without children always has an
    // empty one, while those above it may be filled.
    for (Node* node = this; node; node = node->Parent())
        node->fReachOfChildren.clear();
}

InterfacePtr<IHierarchy> Node::QueryChild(int32 index) const
{
    return Hold<IHierarchy>(IsIndexIn(fChildren, index) ? fChildren[index].Get() : nullptr);
}

UID Node::GetSpreadUID() const
{
    if (HasInterface(this, ISpread::kIID))
        return GetUID(this);
    return Parent() ? Parent()->GetSpreadUID() : kInvalidUID;
}

/// Only plug-ins know what they hit of a layer or an adornment.
LXRect Node::ReachInParent() const
{
    const InterfacePtr<IItemGeometry> geometry{this};
    if (!geometry || !HasInterface(this, kPageItemMarkerIID) || HasInterface(this, IAdornmentList::kIID))
        return kEverywhere;

    // The whole stroke width is added, not half of it, and at least 1, so an item without a stroke
    // has a margin too.
    LXRect reach = geometry->GetBoundingBox().Grown(std::max<LXReal>(StrokeWidthOf(this), 1));
    for (const LXRect& ofChild : ReachOfChildren())
        reach = Union(reach, ofChild);
    return fInnerToParent.Transform(reach);
}

LXMatrix NodeTransform::GetInnerToPasteboardMatrix() const
{
    LXMatrix matrix;
    // The node's own matrix comes first and the root's last, since the left factor of a product is
    // applied first.
    for (const Node* node = fNode; node; node = node->Parent())
        matrix = matrix * node->InnerToParent();
    return matrix;
}

LXMatrix NodeTransform::GetPasteboardToInnerMatrix() const
{
    return GetInnerToPasteboardMatrix().Inverse().value_or(LXMatrix{});
}

void NodeBounds::SetBox(const LXRect& box)
{
    fBox = box;
    As<Node>(this)->NoteChange();
}

LXRect NodeBounds::GetBoundingBox(const LXMatrix& matrix) const
{
    // An object with path geometry does not fall back on a box or children, even while it has no
    // paths; its bounds are then kEmptyRect.
    if (InterfacePtr<IPathGeometry> paths{this})
        return paths->GetBoundingBox(matrix);
    if (fBox)
        return matrix.Transform(*fBox);

    std::optional<LXRect> bounds;
    for (const auto& child : As<Node>(this)->Children()) {
        if (InterfacePtr<IItemGeometry> geometry{child})
            Include(bounds, geometry->GetBoundingBox(child->InnerToParent() * matrix));
    }
    return bounds.value_or(kEmptyRect);
}

LXRect NodeShape::GetPaintedBounds(const LXMatrix& matrix, const MatrixRecord& coordinates) const
{
    const LXMatrix fromInner = InnerToPasteboardMatrix(this) * coordinates.matrix * matrix;
    const LXPoint scale = fromInner.GetScale();
    const InterfacePtr<IItemGeometry> geometry{this};
    if (!geometry)
        return kEmptyRect;
    // Half of the stroke lies outside the outline, and the larger scale serves both directions: a
    // width of 4 under scales of 2 and 3 gives 4 * 3 / 2 = 6.
    return geometry->GetBoundingBox(fromInner).Grown(StrokeWidthOf(this) * std::max(scale.x, scale.y) / 2);
}

void NodeShape::IterateDrawOrder(const LXMatrix& matrix, ICallback* callback, int32 flags)
{
    // The node comes before its children, and these from the bottom up, so what is called later
    // lies on top. Each child must have an IShape.
    callback->ExecuteCallback(&matrix, this, flags);
    for (const auto& child : As<Node>(this)->Children())
        Peek<IShape>(child)->IterateDrawOrder(matrix, callback, flags);
}

int32 PathGeometry::GetSegmentCount(int32 path) const
{
    // Four points make 3 segments when open and 4 when closed, as the last then leads back to the
    // start. The limit of 0 is for an open path without points, which would give -1.
    return std::max(GetPointCount(path) - IsPathOpen(path), 0);
}

LXRect PathGeometry::GetBoundingBox(const LXMatrix& matrix) const
{
    std::optional<LXRect> bounds;
    for (const OnePath& path : fPaths) {
        // Each point is a copy, so the transform leaves the path alone. With the direction points
        // counted in, the box encloses every curve but can be larger than it.
        for (LXPathPoint point : path.points) {
            point.TransformPoints(matrix);
            for (const LXPoint& each : {point.left, point.anchor, point.right})
                Include(bounds, {each, each});
        }
    }
    return bounds.value_or(kEmptyRect);
}

void PathGeometry::GetOutline(IOutlineInfo* outline) const
{
    outline->Begin();
    for (int32 path = 0; path < GetPathCount(); ++path) {
        const auto& [points, isOpen] = fPaths[path];
        if (points.empty())
            continue;

        outline->MoveTo(points.front().anchor);
        for (int32 segment = 0; segment < GetSegmentCount(path); ++segment) {
            const LXPathPoint& from = points[segment];
            const LXPathPoint& to = points[(segment + 1) % points.size()];
            if (GetSegmentType(path, segment) == kLineSegment)
                outline->LineTo(to.anchor);
            else
                outline->CurveTo(from.right, to.left, to.anchor);
        }
        if (!isOpen)
            outline->Close();
    }
    outline->End();
}

PathGeometry::SegmentType PathGeometry::GetSegmentType(int32 path, int32 segment) const
{
    const auto& points = fPaths.at(path).points;
    // For an empty path this at() throws before the remainder below would divide by 0.
    const LXPathPoint& from = points.at(segment);
    const LXPathPoint& to = points.at((segment + 1) % points.size());
    return from.right == from.anchor && to.left == to.anchor ? kLineSegment : kCurveSegment;
}

int32 PathGeometry::AddPath(int32 pointsToReserve)
{
    Edit().emplace_back().points.reserve(std::max(pointsToReserve, 0));
    return GetPathCount() - 1;
}

void PathGeometry::TransformPoints(const R8Vector<PointSelector>& points, const LXMatrix& matrix,
                                   bool16 several)
{
    std::vector<OnePath>& paths = Edit();
    for (const PointSelector& selected : points) {
        if (!IsIndexIn(paths, selected.path) || !IsIndexIn(paths[selected.path].points, selected.point))
            continue;
        // An anchor takes its direction points along only when several points move. With an anchor
        // and its left direction point both selected and a shift of 5, the latter would otherwise
        // move by 10.
        const auto anchorMoves = [&](int32 point) {
            return several && std::ranges::any_of(points, [&](const PointSelector& each) {
                       return each.path == selected.path && each.point == point && each.kind == kAnchorPoint;
                   });
        };
        TransformPart(paths[selected.path].points, selected, matrix, anchorMoves);
    }
}

void PathGeometry::SetPoint(int32 path, int32 point, const LXPathPoint& value)
{
    Edit().at(path).points.at(point) = value;
}

std::vector<PathGeometry::OnePath>& PathGeometry::Edit()
{
    // The methods that change the paths get them here. Clearing before the change is enough, as
    // the caches are filled again only when asked for.
    if (Node* node = As<Node>(this))
        node->NoteChange();
    return fPaths;
}

LXMatrix PasteboardToInnerMatrix(const ILXUnknown* node)
{
    return InnerToPasteboardMatrix(node).Inverse().value_or(LXMatrix{});
}

bool HasPath(const IPathGeometry* paths, int32 path)
{
    return paths && path >= 0 && path < paths->GetPathCount();
}

void RemoveItemsIf(UIDList& items, const std::function<bool(const UIDRef& item)>& test)
{
    const auto goes = [&](UID item) { return test({items.GetDataBase(), item}); };
    items.erase(std::remove_if(items.begin(), items.end(), goes), items.end());
}

void AddOutlineOf(const ILXUnknown* node, IGraphicsPort* port)
{
    GPortOutlineInfo outline{port};
    if (InterfacePtr<IPathGeometry> paths{node})
        paths->GetOutline(&outline);
    else
        port->RectPath(Peek<IItemGeometry>(node)->GetBoundingBox());
}

} // namespace standin

const LXPoint& LXPathPoint::GetPoint(PathPointIndex part) const
{
    return part == kLeftDirectionPoint ? left : part == kRightDirectionPoint ? right : anchor;
}

void LXPathPoint::TransformPoints(const LXMatrix& matrix)
{
    for (LXPoint* point : {&left, &anchor, &right})
        *point = matrix.Transform(*point);
}

void LXPathPoint::ModifyPoint(PathPointIndex part, const LXPoint& point, bool16 keepSmooth,
                              const LXRect* bounds)
{
    LXPoint target = point;
    if (bounds)
        target.ConstrainTo(*bounds);
    if (part != kLeftDirectionPoint && part != kRightDirectionPoint) {
        // Both direction points keep their offset: moving the anchor from (10, 10) to (12, 10)
        // takes a left point at (5, 10) to (7, 10). The bounds limit the anchor alone.
        const LXPoint delta = target - anchor;
        left += delta;
        anchor = target;
        right += delta;
        return;
    }

    LXPoint& moved = part == kLeftDirectionPoint ? left : right;
    LXPoint& other = part == kLeftDirectionPoint ? right : left;
    moved = target;
    // The other direction point turns to the opposite side and keeps its distance. With the anchor
    // at (0, 0), one point moved to (3, 4) and the other 10 away, the other goes to (-6, -8). A
    // point moved onto the anchor gives no direction, and length would be 0.
    if (keepSmooth && type == kSmoothPoint && !(moved == anchor)) {
        const LXPoint away = anchor - moved;
        const LXPoint otherLeg = other - anchor;
        const LXReal wanted = std::hypot(otherLeg.x, otherLeg.y);
        const LXReal length = std::hypot(away.x, away.y);
        other = anchor + away * (wanted / length);
    }
}

bool LXPathPoint::HitTest(const LXRect& rect, PathPointIndex& part, LXReal tolerance) const
{
    const LXRect reach = rect.Grown(tolerance);
    // The anchor is tried first, so it wins where a direction point coincides with it. On a miss,
    // part is left unchanged.
    for (const PathPointIndex each : {kAnchorPoint, kLeftDirectionPoint, kRightDirectionPoint}) {
        if (reach.PointIn(GetPoint(each))) {
            part = each;
            return true;
        }
    }
    return false;
}

void GPortOutlineInfo::MoveTo(const LXPoint& point)
{
    fPort->MoveTo(point);
}

void GPortOutlineInfo::LineTo(const LXPoint& point)
{
    fPort->LineTo(point);
}

void GPortOutlineInfo::CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end)
{
    fPort->CurveTo(firstControl, secondControl, end);
}

void GPortOutlineInfo::Close()
{
    fPort->ClosePath();
}

LXMatrix InnerToPasteboardMatrix(const ILXUnknown* node)
{
    const InterfacePtr<IGeometry> geometry{node};
    // A node without geometry takes the matrix of what is around it. The two functions call each
    // other up the tree until no hierarchy is left, which gives the identity.
    return geometry ? geometry->GetInnerToPasteboardMatrix() : ParentToPasteboardMatrix(node);
}

LXMatrix ParentToPasteboardMatrix(const ILXUnknown* node)
{
    const InterfacePtr<IHierarchy> hierarchy{node};
    return hierarchy ? InnerToPasteboardMatrix(hierarchy->QueryParent()) : LXMatrix{};
}

LXPoint TransformInnerPointToPasteboard(const ILXUnknown* node, const LXPoint& point)
{
    return InnerToPasteboardMatrix(node).Transform(point);
}

LXPoint TransformPasteboardPointToInner(const ILXUnknown* node, const LXPoint& point)
{
    return standin::PasteboardToInnerMatrix(node).Transform(point);
}

bool TransformFromRoot(const ILXUnknown* node, IGraphicsPort* port)
{
    const InterfacePtr<IHierarchy> hierarchy{node};
    // Outside a spread the port is left unchanged, and false says so. After true the matrix stays
    // on the port, and undoing it is up to the caller.
    if (!hierarchy || !hierarchy->GetSpreadUID().IsValid())
        return false;

    port->Concat(InnerToPasteboardMatrix(node));
    return true;
}
