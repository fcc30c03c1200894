/*
 * Paints a tree of nodes into a port and builds the paths for handles and marks. A draw manager
 * sets the port's transform for the node it is given; Paint then goes down through the children,
 * adding each node's matrix on the way and working in a saved port state. Which items are left
 * out, filtered or hit comes from the one shared Drawing state. The handle and mark methods only
 * add to the path; filling or stroking it is left to their caller.
 */
#include "standin/host/layout/Drawing.h"

#include "platform/host/layout/HandleUtils.h"
#include "standin/graphics/Port.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Nodes.h"

namespace standin {

namespace {

void PaintOutline(const Node* node, IGraphicsPort* port, const Looks::Paint& paint,
                  void (IGraphicsPort::*how)())
{
    if (!paint)
        return;

    port->NewPath();
    AddOutlineOf(node, port);
    port->SetRGBColor(*paint);
    (port->*how)();
}

/// The port is in the coordinates of the node's parent.
void Paint(const Node* node, IGraphicsPort* port)
{
    const InterfacePtr<ILayerInfo> layer{node};
    // Returning here leaves out the children too, so hiding a layer or disabling an item switches
    // off all that it holds. A node without ILayerInfo is judged by the disabled items alone.
    if ((layer && !layer->IsShown()) || The<Drawing>().disabledItems.contains(GetUID(node)))
        return;

    const SavedPortState saved{port};
    // From here on the port is in this node's inner coordinates, which the recursive call needs as
    // the parent coordinates of the children.
    port->Concat(node->InnerToParent());
    const Looks* looks = Peek<Looks>(node);
    if (looks)
        PaintOutline(node, port, looks->fill, &IGraphicsPort::Fill);

    for (const auto& child : node->Children()) {
        // The clip is set per child inside a saved state of its own, so it is gone again before
        // the stroke below. Otherwise the box would cut off the outer half of a frame's stroke.
        const SavedPortState unclipped{port};
        if (HasInterface(node, IFrameData::kIID))
            port->ClipToRect(Peek<IItemGeometry>(node)->GetBoundingBox());
        Paint(child, port);
    }

    if (looks) {
        port->SetLineWidth(looks->strokeWidth);
        PaintOutline(node, port, looks->stroke, &IGraphicsPort::Stroke);
    }
}

class DrawManager : public CLXUnknown<IDrawMgr> {
public:
    using CLXUnknown::CLXUnknown;

    void Draw(const ILXUnknown* node, IGraphicsContext* context, int32) override
    {
        const SavedPortState saved{context->GetPort()};
        // Matrices apply from left to right: parent to pasteboard first, then the context's
        // transform. Drawing can thus start in the middle of the tree, but the layers and frames
        // above the node are not consulted.
        context->GetPortExtension()->SetTransform(ParentToPasteboardMatrix(node) * context->GetTransform());
        Paint(As<Node>(node), context->GetPort());
    }

    void SetItemDisabled(UID item, bool16 disabled) override
    {
        if (disabled)
            The<Drawing>().disabledItems.insert(item);
        else
            The<Drawing>().disabledItems.erase(item);
    }

    bool16 IsItemDisabled(UID item) const override { return The<Drawing>().disabledItems.contains(item); }
    bool16 IsDrawingOff() const override { return The<Drawing>().isOff; }

    void PushClip(HRGN region) override
    {
        // Saving comes first, so that PopClip brings back the clip from before. Each push needs
        // its pop, and other port state changed in between is lost with it.
        Peek<IGraphicsPort>(this)->SaveState();
        Peek<IGraphicsPort>(this)->ClipToRegion(region);
    }

    void PopClip() override { Peek<IGraphicsPort>(this)->RestoreState(); }

    bool16 FiltersOut(const IShape* shape, GraphicsData*, int32) const override
    {
        const auto& filter = The<Drawing>().filter;
        return filter && filter(shape);
    }

    bool16 DispatchHitEvent(ClassID event, IShape*, GraphicsData*, const LXRect&, HitRecord& record,
                            int32 flags, bool16& hit, IVisitorHelper*, IBaseVisitor*) override
    {
        const auto& handler = The<Drawing>().onHitEvent;
        // Without a handler the answer is false and hit keeps the caller's value.
        return handler && handler(event, flags, record, hit);
    }
};

class HandlePathUtils : public CLXUnknown<IHandlePathUtils> {
public:
    using CLXUnknown::CLXUnknown;

    void AddSquare(IPortExtension* extension, IGraphicsPort* port, const LXPoint& center, LXReal size,
                   Purpose purpose) const override
    {
        AddAnchorSquare(extension, port, extension->GetTransform(), center, size, purpose);
    }

    void AddAnchorSquare(IPortExtension* extension, IGraphicsPort* port, const LXMatrix& matrix,
                         const LXPoint& center, LXReal size, Purpose purpose) const override
    {
        // A shade short of whole pixels, so that a hairline runs along the inside of what a fill covers.
        constexpr LXReal kShade = 1e-4;
        const LXPoint onDevice = matrix.Transform(center);
        // For drawing, size 5 runs from -2 to 2.9999 around a centre that has gone through ToSys.
        // For any other purpose it runs from -2.5 to 2.4999 around the exact centre.
        const LXReal near = purpose == kForDrawing ? -std::floor(size / 2) : -size / 2;
        const LXReal far = near + size - kShade;
        AddPolygon(extension, port, purpose == kForDrawing ? LXPoint{ToSys(onDevice)} : onDevice,
                   {{near, near}, {far, near}, {far, far}, {near, far}});
    }

    LXReal AlignCoordinate(IPortExtension* extension, LXReal coordinate) const override
    {
        return extension->StrokesOnHalfPixels() ? std::floor(coordinate) + 0.5 : coordinate;
    }

    void AddBoxHandles(IPortExtension* extension, IGraphicsPort* port, const LXRect& box, LXReal size,
                       Purpose purpose) const override
    {
        for (int32 i = 0; i < LXRect::kCenter; ++i)
            AddSquare(extension, port, box.GetPoint(LXRect::IndexToPointIndex(i)), size, purpose);
    }

    void AddDirectionMark(IPortExtension* extension, IGraphicsPort* port, const LXPoint& point) const override
    {
        AddDirectionMark(extension, port, extension->GetTransform(), point);
    }

    void AddDirectionMark(IPortExtension* extension, IGraphicsPort* port, const LXMatrix& matrix,
                          const LXPoint& point) const override
    {
        AddPolygon(extension, port, matrix.Transform(point), {{0, -2}, {2, 0}, {0, 2}, {-2, 0}});
    }

    void AddPortMark(IPortExtension* extension, IGraphicsPort* port, const LXPoint& point,
                     IPortMarkValues::Direction direction) const override
    {
        const LXPoint ahead =
            direction.isVertical ? LXPoint{0, 1} : LXPoint(direction.isRightToLeft ? -1 : 1, 0);
        // Reading left to right, ahead is (1, 0) and aside is (0, 2), which gives the corners (1,
        // 0), (-1, 2) and (-1, -2): a triangle with its tip ahead.
        const LXPoint aside{2 * ahead.y, 2 * ahead.x};
        AddPolygon(extension, port, extension->ToDevice(point), {ahead, aside - ahead, -aside - ahead});
    }

    void AddRedPortMark(IPortExtension* extension, IGraphicsPort* port, const LXPoint& point,
                        bool16) const override
    {
        AddPolygon(extension, port, extension->ToDevice(point), {{-2, 0}, {1, 0}});
        AddPolygon(extension, port, extension->ToDevice(point), {{0, -2}, {0, 1}});
    }

private:
    /// In device coordinates.
    static void AddPolygon(IPortExtension* extension, IGraphicsPort* port, const LXPoint& origin,
                           const R8Vector<LXPoint>& corners)
    {
        // While the corners are added the transform is a bare translation, so marks keep their
        // size in device units at any zoom. The old one must be put back for the caller. At least
        // one corner is needed.
        const LXMatrix matrix = extension->GetTransform();
        extension->SetTransform(LXMatrix::Translation(origin));
        port->MoveTo(corners.front());
        for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
            port->LineTo(*corner);
        port->ClosePath();
        extension->SetTransform(matrix);
    }
};

} // namespace

void Drawing::CheckAtRest()
{
    if (!disabledItems.empty())
        NoteLeftover(std::to_string(disabledItems.size()) + " x item whose drawing is switched off");
}

void InstallDrawing()
{
    // Both bosses get a manager of their own, yet an item disabled through one is disabled for the
    // other.
    DefineBoss(kPortBoss).With<DrawManager>();
    DefineBoss(kDrawMgrBoss).With<DrawManager>();
    DefineBoss(kUtilsBoss).With<HandlePathUtils>();
}

} // namespace standin

IViewInvalidation* GraphicsData::GetInvalidation() const
{
    return Peek<IViewInvalidation>(GetView());
}
