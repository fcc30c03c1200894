#pragma once

#include "core/plugin/Export.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemUtils.h"

/// The base of a page item's selection handles. It has all that does not depend on the item's shape: the
/// layer's colour, adornments, the ports of text frames, bounds, and the choice of a tracker. A subclass
/// supplies the five operations that end in Immediate.
///
/// Every size is in device units, so handles look the same at every zoom.
class GIZMOTRAY_EXPORT CHandleShape : public CLXUnknown<IHandleShape> {
public:
    explicit CHandleShape(ILXUnknown* boss);

    /// Neither draws an item that is on no layer, or that the draw manager has switched off.
    void DrawHandleShape(GraphicsData* graphics, IConcreteSelection* selection, int32 flags) override;
    void DrawControlPointPath(GraphicsData* graphics, int32 flags) override;
    /// From the top down: adornments, ports, the item's own handles, and the adornments beneath them.
    bool16 HitTest(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit,
                   bool16 testTextFramePorts) override;
    bool16 HitTestControlPointPath(GraphicsData* graphics, const LXRect& hitRect) override;
    /// The item's box.
    void GetControlPointPathOutlineInfo(IOutlineInfo* outline) override;
    LXRect GetPaintedHandleBounds(const LXMatrix& pasteboardToDevice) override;
    void Inval(GraphicsData* graphics, ClassID reason, int32 flags) override;
    /// An adornment's or a port's tracker; else one that moves, for the centre handle, or one that resizes.
    InterfacePtr<ITracker> QueryTracker(IControlView* view, const LXPoint& where, int32 flags,
                                        const PointSelector& hit) override;
    InterfacePtr<ITip> QueryTip(const PointSelector*) override { return nullptr; }

protected:
    using AdornmentDrawOrder = IAdornmentHandleShape::AdornmentDrawOrder;

    // Each of the five that is given graphics data finds the port in the item's inner coordinates.
    virtual void DrawHandlesImmediate(GraphicsData* graphics, IConcreteSelection* selection, int32 flags) = 0;
    virtual void DrawPathImmediate(GraphicsData* graphics, int32 flags) = 0;
    /// What those two paint.
    virtual LXRect GetBBoxImmediate(const LXMatrix& innerToDevice) = 0;
    virtual bool16 HitTestHandlesImmediate(GraphicsData* graphics, const LXRect& hitRect,
                                           PointSelector* hit) = 0;
    virtual bool16 HitTestPathImmediate(GraphicsData* graphics, const LXRect& hitRect) = 0;

    /// Gives the port the layer's colour.
    virtual void SetHandleColor(GraphicsData* graphics, UID layer);
    /// The handle is a point of the pasteboard.
    virtual bool16 HitTestOneHandle(GraphicsData* graphics, const LXRect& hitRect, const LXPoint& handle,
                                    LXRect::PointIndex index);

    /// Paints the empty squares of the two ports.
    virtual void TextFrameHandlesPath(GraphicsData* graphics, int32 portState, const LXPoint& inPort,
                                      const LXPoint& outPort);
    virtual void DrawTextFrameHandles(GraphicsData* graphics, int32 flags, int32 portState);
    virtual bool16 HitTestTextFrameHandles(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit,
                                           int32 flags);
    /// Makes room in the bounds for the ports, if the item is a text frame.
    virtual void AddTextFrameHandleWidth(const LXMatrix& pasteboardToDevice, LXRect* bounds) const;
    virtual InterfacePtr<ITracker> QueryTextFrameTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                         const PointSelector& hit);

    // Each goes through the adornments of one order. Those that ask stop at the first answer.
    void DrawAdornments(AdornmentDrawOrder order, GraphicsData* graphics, IConcreteSelection* selection,
                        int32 flags);
    void DrawAdornmentControlPointPath(AdornmentDrawOrder order, GraphicsData* graphics, int32 flags);
    bool16 HitTestAdornment(AdornmentDrawOrder order, GraphicsData* graphics, const LXRect& hitRect,
                            PointSelector* hit, bool16 testTextFramePorts);
    bool16 HitTestAdornmentControlPointPath(AdornmentDrawOrder order, GraphicsData* graphics,
                                            const LXRect& hitRect);
    /// The bounds, with those of the adornments added.
    LXRect GetPaintedAdornmentBounds(AdornmentDrawOrder order, LXRect bounds, const LXMatrix& innerToDevice);
    InterfacePtr<ITracker> QueryAdornmentTracker(AdornmentDrawOrder order, IControlView* view,
                                                 const LXPoint& where, int32 flags, const PointSelector& hit);

    bool16 HandlesDisabled(GraphicsData* graphics, int32 flags) const;
    bool16 HasContent() const;
    bool ShowsCenterHandle() const;
    /// Nothing when the item's database has no such layer.
    std::optional<RealRVXColor> GetLayerColor(UID layer) const;

    // The steps of QueryTracker. Each may answer null.
    InterfacePtr<ITracker> QueryAdornmentOrPortTracker(IControlView* view, const LXPoint& where, int32 flags,
                                                       const PointSelector& hit);
    /// A special item stands in text. The view is told what is to move.
    InterfacePtr<ITracker> QueryMoveTracker(IControlView* view, const LXPoint& where, int32 flags,
                                            bool isSpecialItem) const;
    /// The tracker of that kind for the item's class, which is told the item and the handle.
    InterfacePtr<ITracker> QueryHandleTracker(ClassID kind, IControlView* view, const LXPoint& where,
                                              const PointSelector& hit) const;

    // Both are of the same boss, and may be null.
    IItemGeometry* fGeometry;
    IAdornmentList* fAdornments;
    /// What SetHandleColor last found.
    RealRVXColor fHandleColor;

private:
    R8Vector<InterfacePtr<IAdornmentHandleShape>> QueryAdornments(AdornmentDrawOrder order) const;
    UID GetLayerToDraw(GraphicsData* graphics, int32 flags) const;
    UID GetTextContentUID() const;
    bool ArePortsBarred() const;
    IItemModelUtils::PortPoints GetPortPoints() const;
    InterfacePtr<ILXUnknown> QueryOwnerOfPorts() const;
};
