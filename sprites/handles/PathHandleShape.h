#pragma once

#include "sprites/handles/CHandleShape.h"

/// The handles of a path's points: a square on each anchor, solid when it is selected, and the direction
/// handles that shape the curves beside what is selected. A hit names the path, the point and its part; one on
/// the centre names neither a path nor a point.
class GIZMOTRAY_EXPORT PathHandleShape : public CHandleShape {
public:
    explicit PathHandleShape(ILXUnknown* boss);

    void GetControlPointPathOutlineInfo(IOutlineInfo* outline) override;
    /// The flags decide, and not the part: kMoveItem gives a move tracker, any others that of path points.
    InterfacePtr<ITracker> QueryTracker(IControlView* view, const LXPoint& where, int32 flags,
                                        const PointSelector& hit) override;

protected:
    /// Draws nothing without a selection that has an IPathPointSelection.
    void DrawHandlesImmediate(GraphicsData* graphics, IConcreteSelection* selection, int32 flags) override;
    void DrawPathImmediate(GraphicsData* graphics, int32 flags) override;
    LXRect GetBBoxImmediate(const LXMatrix& innerToDevice) override;
    /// Of points that overlap, the later one wins.
    bool16 HitTestHandlesImmediate(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit) override;
    bool16 HitTestPathImmediate(GraphicsData* graphics, const LXRect& hitRect) override;

    // These two build their paths and paint them.
    virtual void CreateAnchorPaths(GraphicsData* graphics, IConcreteSelection* selection);
    virtual void CreateDirectionHandlePaths(GraphicsData* graphics, IConcreteSelection* selection);

    // These only add to the port's current path.
    virtual void CreateSelectedAnchorPath(GraphicsData* graphics, const PointSelector& point,
                                          const LXReal& size);
    virtual void CreateSelectedAnchorPointDot(GraphicsData* graphics, const PointSelector& point);
    virtual void CreateAnchorPointPath(GraphicsData* graphics, const LXPoint& point, const LXReal& size);
    virtual void CreateCenterAnchorPath(GraphicsData* graphics, const LXReal& size);
    virtual void CreateDirectionPointPath(GraphicsData* graphics, const LXPoint& point);
    virtual void CreateControlPath(IGraphicsPort* port);

    /// Whether the item has such a point.
    virtual bool16 VerifySelectedPoint(const PointSelector& point) const;

    /// Of the same boss; may be null.
    IPathGeometry* fPathGeometry;

private:
    int32 PathCount() const { return fPathGeometry ? fPathGeometry->GetPathCount() : 0; }
    void AddUnselectedAnchors(GraphicsData* graphics, const R8Vector<PointSelector>& selected, bool areSolid);
    void AddSelectedAnchors(GraphicsData* graphics, const R8Vector<PointSelector>& selected);
    bool HitsCenterHandle(GraphicsData* graphics, const LXRect& hitRect);
};
