#pragma once

#include "platform/graphics/Color.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/layout/PathGeometry.h"
#include "standin/host/Bosses.h"

#include <functional>
#include <vector>

namespace standin {

/// A node of a layout: its place in the tree, and its matrix. It holds its children.
class Node : public CLXUnknown<IHierarchy> {
public:
    static constexpr int32 kOnTop = -1;

    using CLXUnknown::CLXUnknown;

    Node* Parent() const { return fParent.Get(); }
    /// Bottom first.
    const std::vector<InterfacePtr<Node>>& Children() const { return fChildren; }
    /// Takes the child from any other parent.
    void Insert(Node* child, int32 index = kOnTop);
    void RemoveFromParent();
    /// The node itself or the nearest one around it that has the interface; or null.
    Node* FindOwnOrEnclosing(LXIID iid);

    const LXMatrix& InnerToParent() const { return fInnerToParent; }
    void SetInnerToParent(const LXMatrix& matrix);

    /// For each child, the area of this node outside which nothing of the child can be hit.
    const std::vector<LXRect>& ReachOfChildren() const;
    /// Call when the node's shape has changed.
    void NoteChange();

    InterfacePtr<IHierarchy> QueryParent() const override { return Hold<IHierarchy>(Parent()); }
    int32 GetChildCount() const override { return LengthOf(fChildren); }
    InterfacePtr<IHierarchy> QueryChild(int32 index) const override;
    UID GetSpreadUID() const override;

private:
    LXRect ReachInParent() const;

    WeakPtr<Node> fParent;
    std::vector<InterfacePtr<Node>> fChildren;
    LXMatrix fInnerToParent;
    /// Empty until it is asked for.
    mutable std::vector<LXRect> fReachOfChildren;
};

class NodeTransform : public CLXUnknown<IGeometry> {
public:
    explicit NodeTransform(ILXUnknown* boss) : CLXUnknown(boss), fNode(As<Node>(boss)) {}

    LXMatrix GetInnerToParentMatrix() const override { return fNode->InnerToParent(); }
    LXMatrix GetInnerToPasteboardMatrix() const override;
    LXMatrix GetPasteboardToInnerMatrix() const override;

private:
    Node* fNode;
};

/// The bounds of a node's paths; without paths, its box; without either, the bounds of its children.
class NodeBounds : public CLXUnknown<IItemGeometry> {
public:
    using CLXUnknown::CLXUnknown;

    void SetBox(const LXRect& box);
    /// Set only for a node without paths.
    const std::optional<LXRect>& Box() const { return fBox; }
    LXRect GetBoundingBox(const LXMatrix& matrix = {}) const override;

private:
    std::optional<LXRect> fBox;
};

/// How a node's paths, or else its box, are painted. A node without it paints nothing of its own.
struct Looks : Marker {
    static constexpr LXIID kIID = LXIID::Named("Looks");

    using Paint = std::optional<RealRVXColor>;

    Looks(ILXUnknown* boss, Paint fill, Paint stroke, LXReal strokeWidth)
        : Marker(boss), fill(fill), stroke(stroke), strokeWidth(strokeWidth)
    {
    }

    Paint fill;
    Paint stroke;
    LXReal strokeWidth;
};

class NodeShape : public CLXUnknown<IShape> {
public:
    using CLXUnknown::CLXUnknown;

    LXRect GetPaintedBounds(const LXMatrix& matrix, const MatrixRecord& coordinates) const override;
    void IterateDrawOrder(const LXMatrix& matrix, ICallback* callback, int32 flags) override;
};

/// It also serves a boss that is no node.
class PathGeometry : public CLXUnknown<IPathGeometry> {
public:
    using CLXUnknown::CLXUnknown;

    int32 GetPathCount() const override { return LengthOf(fPaths); }
    int32 GetPointCount(int32 path) const override { return LengthOf(fPaths.at(path).points); }
    int32 GetSegmentCount(int32 path) const override;
    SegmentType GetSegmentType(int32 path, int32 segment) const override;
    bool16 IsPathOpen(int32 path) const override { return fPaths.at(path).isOpen; }
    LXPathPoint GetPoint(int32 path, int32 point) const override { return fPaths.at(path).points.at(point); }
    LXRect GetBoundingBox(const LXMatrix& matrix = {}) const override;
    void GetOutline(IOutlineInfo* outline) const override;

    int32 AddPath(int32 pointsToReserve = 0) override;
    void AppendPoint(int32 path, const LXPathPoint& point) override { Edit().at(path).points.push_back(point); }
    void SetPoint(int32 path, int32 point, const LXPathPoint& value) override;
    void SetPathOpen(int32 path, bool16 open) override { Edit().at(path).isOpen = open; }
    void TransformPoints(const R8Vector<PointSelector>& points, const LXMatrix& matrix,
                         bool16 several) override;
    void RemoveAllPaths() override { Edit().clear(); }

private:
    struct OnePath {
        std::vector<LXPathPoint> points;
        bool isOpen = true;
    };

    std::vector<OnePath>& Edit();

    std::vector<OnePath> fPaths;
};

/// The inverse of InnerToPasteboardMatrix; no change when that has none.
LXMatrix PasteboardToInnerMatrix(const ILXUnknown* node);

/// Whether the paths, which may be null, have a path of that index; HasPoint asks the same of a point.
bool HasPath(const IPathGeometry* paths, int32 path);

/// Takes the items for which the test holds out of the list.
void RemoveItemsIf(UIDList& items, const std::function<bool(const UIDRef& item)>& test);

/// Adds the node's paths, or else its box, to the port's current path.
void AddOutlineOf(const ILXUnknown* node, IGraphicsPort* port);

} // namespace standin
