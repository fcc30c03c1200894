/*
 * Lets the user move and resize items by dragging, and sets up the bosses for these drags and for
 * that of a path point. A drag runs through StartDrag, ContinueDrag and StopDrag in this order.
 * They share fMatrix: MatrixAt works it out from the pointer, the sprite shows it, and the
 * transform command receives it.
 */
#include "sample/editing/TransformTrackers.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemUtils.h"
#include "sample/layout/Layout.h"
#include "sprites/feedback/CSprite.h"
#include "standin/host/Holder.h"
#include "standin/host/layout/ItemCommands.h"
#include "tools/editing/ShiftConstraint.h"
#include "tools/editing/SplineResizeTracker.h"

using namespace standin;

namespace sample {

namespace {

/// The transform command of the items to transform, with the matrix that it is given.
InterfacePtr<ICommand> MakeTransformCommand(const UIDList& items)
{
    // The matrix is still to be set; CreateTransformCommand and ContinueDrag do that through
    // SetMatrix.
    auto command = CmdUtils::CreateCommand(kTransformItemsCmdBoss);
    if (!command)
        return nullptr;
    command->SetItemList(items);
    return command;
}

// A command without ITransformCmdData is left unchanged.
void SetMatrix(ICommand* command, const LXMatrix& matrix)
{
    if (const InterfacePtr<ITransformCmdData> data{command})
        data->SetTransformMatrix(matrix);
}

/// The common part of the two trackers: the drag makes a matrix on the pasteboard, which the sprite shows and
/// the command applies.
class MatrixTracker : public CTransformTracker {
public:
    explicit MatrixTracker(ILXUnknown* boss) : CTransformTracker(boss) {}

protected:
    // Gives the transform of the whole drag up to the point, not the step since the last call,
    // because ContinueDrag replaces fMatrix with it and does not multiply.
    virtual LXMatrix MatrixAt(const LXPoint& point, bool16 shift) = 0;

    void StartDrag(const LXPoint&) override
    {
        // Opens the sequence that StopDrag closes, before the commands are asked for. A subclass
        // that overrides one of the two methods has to keep this pair together.
        InitialCommandSequence();
        QueryTransformCommand();
        if (IsDuplicating())
            QueryDuplicateCommand();
        NonMarkingRVXGraphicsContext context{fControlView};
        CreateSprite(&context, /*drawHandles=*/true);
        ShowSprite(&context, fMatrix);
    }

    // The command is given each new matrix, so it is up to date whenever the drag ends.
    // HasDuplicated keeps the steps after a held press from duplicating again.
    void ContinueDrag(const LXPoint& point, bool16 shift) override
    {
        fMatrix = MatrixAt(point, shift);
        SetMatrix(QueryTransformCommand(), fMatrix);
        // A held press shows the duplicates at once.
        if (GetTimerFlags() & kHoldTimerFlag && IsDuplicating() && !HasDuplicated())
            DuplicateItems_();
        NonMarkingRVXGraphicsContext context{fControlView};
        ShowSprite(&context, fMatrix);
    }

    // The point is not used: the drag ends with the matrix of the last ContinueDrag, and the
    // sprite is taken away with that same matrix.
    void StopDrag(const LXPoint&) override
    {
        FinalCommandSequence();
        DestroySprite(fMatrix);
    }

    /// Locked items stay, unless their duplicates are what moves.
    InterfacePtr<ICommand> CreateTransformCommand() override
    {
        // HasDuplicated is asked at the time the command is made, so the answer, and with it the
        // list, depends on whether the duplicates exist by then.
        UIDList items = GetItemsToTransform(/*filter=*/true);
        if (!HasDuplicated())
            FilterLockedItems(items);
        auto command = MakeTransformCommand(items);
        // A command made in the middle of a drag starts with the matrix reached so far.
        SetMatrix(command, fMatrix);
        return command;
    }

    // The drag so far, as a transform on the pasteboard. ContinueDrag alone writes it.
    LXMatrix fMatrix;
};

/// Shift keeps the move to the axes and the diagonals.
class MoveTracker : public MatrixTracker {
public:
    using MatrixTracker::MatrixTracker;

protected:
    // Only the target is constrained, while fStartPoint stays. A drag from (10, 10) to (40, 25)
    // without Shift gives a translation by (30, 15).
    LXMatrix MatrixAt(const LXPoint& point, bool16 shift) override
    {
        LXPoint to = point;
        if (shift)
            ShiftConstrainPoint(fStartPoint, to);
        return LXMatrix::Translation(to - fStartPoint);
    }
};

/// The handle follows the pointer along the axes that it can move on.
class ResizeTracker : public MatrixTracker {
public:
    using MatrixTracker::MatrixTracker;

protected:
    // Shift has no effect here. The box is measured from the items at each call, so the scale is
    // right only while the items themselves are not yet transformed.
    LXMatrix MatrixAt(const LXPoint& point, bool16) override
    {
        const InterfacePtr<IResizeTrackerData> data{this};
        const UIDList* items = data ? data->GetItemList() : nullptr;
        // Also guards GetRef(0) below, which needs at least one item.
        if (!items || items->empty())
            return {};

        // The box encloses all the items, but the kind of handle is looked up in the geometry of
        // the first one.
        const LXRect box = UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(*items, MatrixRecord{});
        const auto geometry = Instantiate<IGeometry>(items->GetRef(0));
        const LXRect::PointIndex handle =
            UtilsBoss::QueryUtils<IHandleShapeUtils>()->GetHandleKind(data->GetHandleID(), geometry);
        const LXPoint from = box.GetPoint(handle);
        const LXPoint fixed = box.GetPoint(Opposite(handle));
        // A handle in the middle of a side scales one axis: top and bottom leave x at 1, left and
        // right leave y at 1. Corners scale both.
        const LXPoint scale{
            MovesAlong(from.x, fixed.x, point.x, handle != LXRect::kTop && handle != LXRect::kBottom),
            MovesAlong(from.y, fixed.y, point.y, handle != LXRect::kLeft && handle != LXRect::kRight)};
        // Scales about the fixed point by moving it to the origin and back; the leftmost matrix
        // applies first. With a box from x = 20 to 120 and its right handle dragged to 170, the
        // scale is 150 / 100 = 1.5, and the right side goes 120, 100, 150, 170 while the left
        // stays at 20.
        return LXMatrix::Translation(kZeroPoint - fixed) * LXMatrix::Scaling(scale.x, scale.y) *
               LXMatrix::Translation(fixed);
    }

private:
    // The centre is its own opposite. Both axes then have equal from and fixed values, so
    // MovesAlong answers 1 and nothing is resized.
    static LXRect::PointIndex Opposite(LXRect::PointIndex handle)
    {
        switch (handle) {
        case LXRect::kTop: return LXRect::kBottom;
        case LXRect::kLeft: return LXRect::kRight;
        case LXRect::kBottom: return LXRect::kTop;
        case LXRect::kRight: return LXRect::kLeft;
        case LXRect::kLeftTop: return LXRect::kRightBottom;
        case LXRect::kRightTop: return LXRect::kLeftBottom;
        case LXRect::kRightBottom: return LXRect::kLeftTop;
        case LXRect::kLeftBottom: return LXRect::kRightTop;
        case LXRect::kCenter: return LXRect::kCenter;
        }
        return LXRect::kCenter;
    }

    /// The scale of one axis; a box that would flatten keeps its size.
    static LXReal MovesAlong(LXReal from, LXReal fixed, LXReal to, bool moves)
    {
        // The first comparison prevents a division by zero for a box without extent on this axis,
        // the second a scale of 0. A pointer beyond the fixed side gives a negative scale, which
        // mirrors the items: from 100, fixed 0 and to -50 give -0.5.
        if (!moves || RealsEqual(from, fixed) || RealsEqual(to, fixed))
            return 1;
        return (to - fixed) / (from - fixed);
    }
};

} // namespace

void DefineTransformTrackers()
{
    // The three bosses differ only in the tracker that is added to this common set.
    const auto defineTracker = [](ClassID boss) -> BossClass& {
        return DefineBoss(boss)
            .Like(kTrackerBoss)
            .With<CSprite>()
            .With<PathGeometry>()
            .With<Holder<IDraggedPoint>>()
            .With<PathPointData>();
    };
    defineTracker(kMoveTrackerBoss).With<MoveTracker>();
    defineTracker(kResizeTrackerBoss).With<ResizeTracker>();
    defineTracker(kPathPointTrackerBoss).With<SplineResizeTracker>();

    for (const ClassID item : {kSplineBoss, kGroupBoss, kImageBoss}) {
        The<Tracking>().Register(item, kMoveTrackerKind, kMoveTrackerBoss);
        The<Tracking>().Register(item, kResizeTrackerKind, kResizeTrackerBoss);
    }
    // Only splines are registered for path points, as DefineLayout gives the path handle shape to
    // no other item.
    The<Tracking>().Register(kSplineBoss, kPathPointTrackerKind, kPathPointTrackerBoss);
}

} // namespace sample
