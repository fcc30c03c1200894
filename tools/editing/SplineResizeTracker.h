#pragma once

#include "tools/editing/CTransformTracker.h"

/// Reshapes a path item from one of its path handles, which the boss's IResizeTrackerData names with the item.
///
/// At the press it adjusts the path-point selection (Shift adds to it or takes from it), and hands a locked
/// item that is not duplicated to the locked-object tracker. Then the handle decides the drag:
/// - An anchor, a segment or a whole path: the selected points move by the drag's offset, which Shift keeps to
///   the axes and the diagonals. The feedback is a path sprite of the outlines with the points moved. Once the
///   press has been held, each step is applied to the document instead (duplicating first with Option/Alt),
///   and taken back before the next.
/// - A direction point: it follows the pointer, and the sprite shows the point and its neighbours. Dropped on
///   its anchor it is retracted; Option/Alt makes the point a corner; Space moves the whole point.
/// Either way the drag is one undo step.
///
/// The boss also needs a sprite, a path geometry, an IDraggedPoint and an IPathPointData, which the sprite
/// reads.
class GIZMOTRAY_EXPORT SplineResizeTracker : public CTransformTracker {
public:
    explicit SplineResizeTracker(ILXUnknown* boss);
    SplineResizeTracker(const SplineResizeTracker&) = default;
    SplineResizeTracker& operator=(const SplineResizeTracker&) = default;

    /// False without an item to work on, and when the press only changes the selection.
    bool16 BeginTracking(IEvent* event) override;
    bool16 EndTracking(IEvent* event) override;
    void AbortTracking(IEvent* event) override;
    ~SplineResizeTracker() override;

protected:
    /// The drag changes both the position and the shape, at every stage.
    TrackingEffect GetTrackingEffect(IDynamicTrackerData::TrackingState state) override;
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;
    void StartDrag(const LXPoint& point) override;
    void ContinueDrag(const LXPoint& point, bool16 shift) override;
    void StopDrag(const LXPoint& point) override;
    /// An item that may not be resized does not start a drag of its points.
    void HandleStartDrag(const LXPoint& point) override;
    /// Never for a direction point.
    bool16 IsDuplicating() override;
    bool16 HasReferencePoint() override { return false; }
    /// Of the path items whose points are selected.
    InterfacePtr<ICommand> CreateDuplicateCommand(const UIDList& items) override;
    /// Only path items.
    UIDList GetItemsToTransform(bool16 filter) override;
    ErrorCode FinalCommandSequence() override;
    /// Around a lone selected point or segment, only that part of its path.
    void InitializePathSprite(bool16 withSelection) override;
    /// An edit of the one point for a direction point; else a transform of the selected points.
    InterfacePtr<ICommand> CreateTransformCommand() override;

    bool16 IsDirectionPointResize() const;

    /// The item of the handle; after a duplication at the start of the drag, its duplicate.
    UIDRef fItemRef;
    PointSelector fHandle;
    // On the pasteboard, as they were at the press. With no point, the anchor is the press point.
    LXPoint fHandleAnchor;
    LXPoint fHandleLeftDir;
    LXPoint fHandleRightDir;
    LXPathPointType fHandleAnchorType = kSmoothPoint;
    /// A step has been accepted.
    bool16 fDragged = false;
    /// The offset of the last step that was accepted.
    LXPoint fLastDelta;
    /// Whether a moved anchor is kept inside the spread's bounds.
    bool16 fConstrainAnchor = false;
    LXMatrix fSpriteMatrix;
    /// The direction point lay on its anchor at the last step.
    bool16 fDirectionRetracted = false;

private:
    struct Neighbourhood;

    virtual void UpdateCommandData(ICommand* command);

    /// Answers whether the press may go on, after changing the path-point selection.
    bool AdjustSelection(IEvent* event);
    /// Moves a press on a straight segment onto its line.
    void AdjustFirstPoint(IEvent* event, const PointSelector& handle, LXPoint& point);
    void ReadHandlePoint();
    /// The error code of the transform command's own check of the offset.
    ErrorCode CheckTransform(const LXPoint& delta, bool16 unused);
    /// Constrains the point with Shift, and answers whether the command accepts its offset.
    bool16 ConstrainToPasteboard(LXPoint& point);
    static void ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point);

    void TakeDuplicate();
    void TakeBackLastStep();
    void ApplyStep(ICommand* command, const LXPoint& point, bool16 shift, bool isLive);
    void EditDirectionPoint(const LXPoint& point, bool16 shift);
    void MoveWholePoint(LXPathPoint& edited, PathPointIndex kind, const LXPoint& point, bool16 shift);
    void MoveDirectionPoint(LXPathPoint& edited, PathPointIndex kind, const LXPoint& point, bool16 shift);
    bool IsOnAnchor(const LXPoint& anchor, const LXPoint& point) const;
    void MovePoints(ICommand* command);
    void MoveSpritePoints();
    InterfacePtr<ICommand> CreateEditPointCommand();
    InterfacePtr<ICommand> CreateMovePointsCommand();
    bool16 WantsPathSelection(ICommand* command) const;
    void AddNeighbourhood(const UIDRef& item, const PointSelector& around, bool16 isSegment,
                          bool16 withSelection);
    int32 AppendNeighbours(IPathGeometry* spritePaths, const IPathGeometry* paths, const Neighbourhood& span);
    void MarkDraggedPoint(const UIDRef& item, const PointSelector& selector);
    /// The point of the sprite's path that is being dragged; nothing when it names none.
    std::optional<PointSelector> GetDraggedPoint() const;
};
