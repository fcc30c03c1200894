#include "tools/editing/SplineResizeTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Sprite.h"
#include "tools/editing/ShiftConstraint.h"

namespace {

/// In view pixels: how near its anchor a direction point is dropped onto it.
constexpr LXReal kRetractDistance = 4.0;
/// Room for the points of a path around one point.
constexpr int32 kNeighbourhoodRoom = 8;

InterfacePtr<IPathPointSelection> QueryPathPointSelection(const IControlView* view)
{
    return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryPathPointSelection(QueryViewSelection(view));
}

InterfacePtr<IHandleShapeUtils> HandleShapeUtils()
{
    return UtilsBoss::QueryUtils<IHandleShapeUtils>();
}

PathSelectionList OnItem(const UIDRef& item, R8Vector<PointSelector> points)
{
    return {{item, std::move(points)}};
}

bool NamesPoint(const IPathGeometry* paths, const PointSelector& at)
{
    return paths && at.path >= 0 && at.path < paths->GetPathCount() && at.point >= 0 &&
           at.point < paths->GetPointCount(at.path);
}

} // namespace

SplineResizeTracker::SplineResizeTracker(ILXUnknown* boss) : CTransformTracker(boss) {}

SplineResizeTracker::~SplineResizeTracker() = default;

bool16 SplineResizeTracker::IsDirectionPointResize() const
{
    return fHandle.kind == kLeftDirectionPoint || fHandle.kind == kRightDirectionPoint;
}

bool16 SplineResizeTracker::BeginTracking(IEvent* event)
{
    const InterfacePtr<IResizeTrackerData> data{this};
    const UIDList* items = data ? data->GetItemList() : nullptr;
    if (!items || items->empty())
        return false;

    fItemRef = items->GetRef(0);
    fHandle = data->GetHandleID();
    if (!AdjustSelection(event))
        return false;

    const auto lock = Instantiate<IItemLock>(fItemRef);
    if (lock && lock->IsLocked(/*orInLockedItem=*/true) && !IsDuplicating()) {
        HandOff(kLockedObjectTrackerKind, event);
        return false;
    }

    const bool16 ok = CTransformTracker::BeginTracking(event);
    if (fSnapTo) {
        fSnapTo->EnableSnap(true);
        fSnapTo->SetSnapTargets(fControlView, ISnapTo::kAllSnapTargets);
    }
    AdjustFirstPoint(event, fHandle, fStartPoint);
    const auto centre = UtilsBoss::QueryUtils<ICenterHandleUtils>();
    fConstrainAnchor = !centre->IsPointOutsideBounds(fItemRef, fHandle, fSpreadBounds);
    ReadHandlePoint();
    NotifyBeginTracking(fStartPoint, IDynamicTrackerData::kDefaultEffect);
    return ok;
}

/// The press selects the handle's point or path, or with Shift adds it to the selection or takes it away.
bool SplineResizeTracker::AdjustSelection(IEvent* event)
{
    const auto points = QueryPathPointSelection(fControlView);
    const auto paths = Instantiate<IPathGeometry>(fItemRef);
    const auto suite = QueryViewSelectionInterface<ILayoutSelectionSuite>(fControlView);
    const bool16 shift = ::IsShiftKeyPressed();
    const auto utils = HandleShapeUtils();

    const bool onPoint = paths && utils->IsPathPointSelector(paths, fHandle);
    const bool wholePath = paths && fHandle.path >= 0 && fHandle.path < paths->GetPathCount() &&
                           fHandle.point == PointSelector::kNone;
    if (!onPoint && !wholePath && !(suite && suite->IsItemSelected(this, fItemRef.uid)))
        return false;
    if (!points)
        return true;

    const auto selectPath = [&](bool16 keepItems) {
        const R8Vector<PointSelector> selectors = utils->GetPathPointSelectors(paths, fHandle.path);
        if (shift)
            points->AddPoints(fItemRef, selectors, keepItems);
        else
            points->SelectPoints(OnItem(fItemRef, selectors), keepItems);
    };
    const auto selectPoint = [&](bool16 keepItems) {
        if (shift)
            points->AddPoint(fItemRef, fHandle, keepItems);
        else
            points->SelectPoints(OnItem(fItemRef, {fHandle}), keepItems);
    };

    const bool selected = suite && suite->IsItemSelected(this, fItemRef.uid);
    if (!selected) {
        if (onPoint)
            selectPoint(/*keepItems=*/false);
        else
            selectPath(/*keepItems=*/false);
        return true;
    }

    if (onPoint && IsDirectionPointResize()) {
        points->SelectPoints(OnItem(fItemRef, {fHandle}), /*keepItems=*/true);
    } else if (onPoint) {
        UIDRef onlyItem = fItemRef;
        PointSelector onlyPoint = fHandle;
        if (!points->IsPointSelected(fItemRef, fHandle) || points->GetOnlySelectedPoint(onlyItem, &onlyPoint)) {
            selectPoint(/*keepItems=*/true);
        } else if (shift) {
            points->RemovePoint(fItemRef, fHandle, /*keepItems=*/true);
            return false;
        }
    } else if (wholePath) {
        LXPoint dragged;
        if (!points->IsPathSelected(fItemRef, fHandle.path)) {
            selectPath(/*keepItems=*/false);
        } else if (shift && !UtilsBoss::QueryUtils<ITrackingViewUtils>()->WaitForDrag(event, dragged, 0)) {
            points->RemovePoints(OnItem(fItemRef, {fHandle}), /*keepItems=*/true);
            return false;
        }
    }
    return true;
}

void SplineResizeTracker::AdjustFirstPoint(IEvent* event, const PointSelector& handle, LXPoint& point)
{
    const auto paths = Instantiate<IPathGeometry>(fItemRef);
    if (!paths || handle.kind != kSegmentAfterPoint || !NamesPoint(paths, handle) ||
        handle.point >= paths->GetSegmentCount(handle.path) ||
        paths->GetSegmentType(handle.path, handle.point) != IPathGeometry::kLineSegment)
        return;

    const int32 next = (handle.point + 1) % paths->GetPointCount(handle.path);
    const LXPoint p1 =
        TransformInnerPointToPasteboard(paths, paths->GetPoint(handle.path, handle.point).anchor);
    const LXPoint p2 = TransformInnerPointToPasteboard(paths, paths->GetPoint(handle.path, next).anchor);
    LXPoint pressed;
    GlobalToPasteboard(event->GetGlobalPoint(), pressed);

    const LXPoint d = p2 - p1;
    const LXReal length = std::hypot(d.x, d.y);
    // A segment between two anchors on one spot has no line to go onto.
    if (RealsEqual(length, 0))
        return;

    const LXReal t = (d.x / length) * (pressed.x - p1.x) + (d.y / length) * (pressed.y - p1.y);
    point = p1 + d * (t / length);
    if (fSnapTo && fSnapTo->IsSnapEnabled())
        fSnapResult = fSnapTo->SnapPoint(fControlView, point, ISnapTo::kNoSnapOptions, ISnapTo::kBothAxes);
}

/// Keeps the handle's point as it is at the press. A handle that names no point of the item has the press
/// point for its anchor.
void SplineResizeTracker::ReadHandlePoint()
{
    const auto paths = Instantiate<IPathGeometry>(fItemRef);
    if (!NamesPoint(paths, fHandle)) {
        fHandleAnchor = fStartPoint;
        return;
    }

    const LXPathPoint point = paths->GetPoint(fHandle.path, fHandle.point);
    fHandleAnchor = TransformInnerPointToPasteboard(paths, point.anchor);
    fHandleLeftDir = TransformInnerPointToPasteboard(paths, point.left);
    fHandleRightDir = TransformInnerPointToPasteboard(paths, point.right);
    fHandleAnchorType = point.type;
}

void SplineResizeTracker::HandleStartDrag(const LXPoint& point)
{
    const bool namesPoint = fItemRef.uid != kInvalidUID && fHandle.point != PointSelector::kNone;
    if (namesPoint && UtilsBoss::QueryUtils<IResizeVetoUtils>()->PreventsResize(fItemRef))
        return;
    CTransformTracker::HandleStartDrag(point);
}

void SplineResizeTracker::StartDrag(const LXPoint&)
{
    InitialCommandSequence();
    UtilsBoss::QueryUtils<ICursorUtils>()->SetTrackingCursorState(ICursorUtils::kPointTrackingCursorState);

    if (HasDuplicated()) {
        const auto duplicate = QueryDuplicateCommand();
        if (const UIDList* duplicates = duplicate ? duplicate->GetItemList() : nullptr; duplicates) {
            if (IsDirectionPointResize()) {
                fHandle.path = 0;
                const auto paths = Instantiate<IPathGeometry>(duplicates->GetRef(0));
                if (paths && paths->GetPathCount() > 0 && fHandle.point >= paths->GetPointCount(0))
                    fHandle.point = 1;
            } else {
                fHandle.path = PointSelector::kNone;
                fHandle.point = PointSelector::kNone;
            }
            fItemRef = duplicates->GetRef(0);
        }
    }

    const auto command = QueryTransformCommand();
    bool16 drawHandles = true;
    if (IsDirectionPointResize() || !(GetTimerFlags() & kHoldTimerFlag)) {
        drawHandles = false;
        InitializePathSprite(WantsPathSelection(command));
    }

    NonMarkingRVXGraphicsContext context{fControlView};
    CreateSprite(&context, drawHandles);
    ShowSprite(&context, fSpriteMatrix);
}

/// Whether the sprite is to show selected points: some item of the command has only some of its points
/// selected, or only one.
bool16 SplineResizeTracker::WantsPathSelection(ICommand* command) const
{
    const auto points = QueryPathPointSelection(fControlView);
    if (!command || !points)
        return false;

    const UIDList& items = command->GetItemListReference();
    return std::any_of(items.begin(), items.end(), [&](UID uid) {
        UIDRef item{items.GetDataBase(), uid};
        const bool partly = !points->IsWholeItemSelected(item) || points->GetOnlySelectedPoint(item, nullptr);
        return partly && points->IsItemInPointSelection({items.GetDataBase(), uid});
    });
}

void SplineResizeTracker::InitializePathSprite(bool16 withSelection)
{
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const InterfacePtr<IPathPointData> spriteSelection{this};
    if (spritePaths)
        spritePaths->RemoveAllPaths();
    if (withSelection && spriteSelection)
        spriteSelection->Clear();

    const auto points = QueryPathPointSelection(fControlView);
    UIDRef item = fItemRef;
    PointSelector around = fHandle;
    if (IsDirectionPointResize() || (points && points->GetOnlySelectedPoint(item, &around)))
        AddNeighbourhood(item, around, /*isSegment=*/false, withSelection);
    else if (points && points->GetOnlySelectedSegment(item, &around))
        AddNeighbourhood(item, around, /*isSegment=*/true, withSelection);
    else
        CTransformTracker::InitializePathSprite(withSelection);
}

/// The point and its neighbours, or the segment and the points on either side of it, as the sprite's one path.
void SplineResizeTracker::AddNeighbourhood(const UIDRef& item, const PointSelector& around, bool16 isSegment,
                                           bool16 withSelection)
{
    const auto paths = Instantiate<IPathGeometry>(item);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    if (!spritePaths || !NamesPoint(paths, around))
        return;

    const int32 count = paths->GetPointCount(around.path);
    const int32 at = around.point;
    const bool wraps = !paths->IsPathOpen(around.path) && (isSegment || count > 1);
    int32 first = at - 1;
    int32 last = isSegment ? at + 2 : at + 1;
    if (!wraps && first < 0)
        first = at;
    if (!wraps && isSegment)
        last = std::min(last, count - 1);
    else if (!wraps && last >= count)
        last = at;

    const LXMatrix toPasteboard = InnerToPasteboardMatrix(paths);
    const int32 added = spritePaths->AddPath(kNeighbourhoodRoom);
    const bool makesCorner = IsDirectionPointResize() && IsOptionAltKeyPressed();
    for (int32 index = first; index <= last; ++index) {
        if (isSegment && spritePaths->GetPointCount(added) > count)
            break;
        LXPathPoint point = paths->GetPoint(around.path, (index + count) % count);
        if (!isSegment && index == at && makesCorner)
            point.type = kCornerPoint;
        point.TransformPoints(toPasteboard);
        spritePaths->AppendPoint(added, point);
    }

    if (!withSelection)
        return;
    const PathPointIndex part = isSegment                  ? kSegmentAfterPoint
                                : IsDirectionPointResize() ? fHandle.kind
                                                           : around.kind;
    const int32 dragged = isSegment ? at - first : (at - first + count) % count;
    const PointSelector selector{added, dragged, part, kInvalidClass};
    if (const InterfacePtr<IDraggedPoint> draggedPoint{this})
        draggedPoint->Set(selector);
    if (const InterfacePtr<IPathPointData> spriteSelection{this})
        spriteSelection->AddPointSelector({item.dataBase, kInvalidUID}, selector);
}

void SplineResizeTracker::ContinueDrag(const LXPoint& point, bool16 shift)
{
    const bool isLive = GetTimerFlags() & kHoldTimerFlag;
    if (isLive && fCommandSequence) {
        CmdUtils::RollBackCommandSequence(fCommandSequence.get());
        fItemsToTransform = fSelectedItems;
        fPointsToTransform = fSelectedPoints;
    }

    LXPoint constrained = point;
    if (!ConstrainToPasteboard(constrained)) {
        UpdateModalCursor();
        return;
    }

    NonMarkingRVXGraphicsContext context{fControlView};
    EraseSprite(&context, fSpriteMatrix);
    fDragged = true;
    const auto command = QueryTransformCommand();
    if (IsDirectionPointResize()) {
        EditDirectionPoint(point, shift);
        UpdateCommandData(command);
        if (isLive) {
            if (command)
                CmdUtils::ProcessCommand(command);
            fTransformCommand = nullptr;
        }
    } else {
        UpdateCommandData(command);
        if (isLive)
            MovePoints(command);
        else
            MoveSpritePoints();
    }
    ShowSprite(&context, fSpriteMatrix);

    if (const InterfacePtr<IDynamicTrackerData> data{this})
        data->ContinueTracking(fStartPoint, constrained, IDynamicTrackerData::kReshapeEffect);
    NotifyContinueTracking(fStartPoint, constrained, IDynamicTrackerData::kReshapeEffect);
    UpdateModalCursor();
}

/// The dragged direction point follows the pointer; with Space the whole point moves.
void SplineResizeTracker::EditDirectionPoint(const LXPoint& point, bool16 shift)
{
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const auto dragged = GetDraggedPoint();
    if (!dragged)
        return;

    LXPathPoint edited = spritePaths->GetPoint(dragged->path, dragged->point);
    if (IsSpaceKeyPressed()) {
        LXPoint anchor = edited.anchor - (edited.GetPoint(dragged->kind) - point);
        if (fConstrainAnchor)
            anchor.ConstrainTo(fSpreadBounds);
        if (shift)
            ShiftConstrainPoint(fHandleAnchor, anchor);
        edited.ModifyPoint(kAnchorPoint, anchor, /*keepSmooth=*/false);
    } else {
        LXPoint moved = point;
        if (shift)
            ShiftConstrainPoint(edited.anchor, moved);

        const auto panorama = QueryPanorama(fControlView);
        const LXReal reach = kRetractDistance / (panorama ? panorama->GetXScaleFactor(/*stored=*/1) : 1.0);
        const bool onAnchor =
            std::abs(edited.anchor.x - moved.x) <= reach && std::abs(edited.anchor.y - moved.y) <= reach;
        if (onAnchor) {
            moved = edited.anchor;
            fSnapResult = ISnapTo::kBothAxes;
            const LXPoint& side = dragged->kind == kLeftDirectionPoint ? edited.left : edited.right;
            if (edited.left == edited.anchor && edited.right == edited.anchor)
                edited.type = kPlainPoint;
            else if (side == edited.anchor)
                edited.type = kCornerPoint;
            fDirectionRetracted = true;
        } else if (fDirectionRetracted) {
            if (dragged->kind == kLeftDirectionPoint)
                edited.right = fHandleRightDir;
            else
                edited.left = fHandleLeftDir;
            edited.type = fHandleAnchorType;
            fDirectionRetracted = false;
        }
        edited.ModifyPoint(dragged->kind, moved, /*keepSmooth=*/false);
    }
    spritePaths->SetPoint(dragged->path, dragged->point, edited);
}

/// Applies this step to the document, on duplicates when the drag duplicates.
void SplineResizeTracker::MovePoints(ICommand* command)
{
    bool duplicated = true;
    if (IsDuplicating()) {
        // When there are no duplicates to move, the originals must not be moved in their place.
        duplicated = DuplicateItems_() == kSuccess;
        fDuplicateCommand = nullptr;
    } else if (command) {
        command->SetItemList(GetItemsToTransform(/*filter=*/true));
    }
    if (command && duplicated)
        CmdUtils::ProcessCommand(command);
    fTransformCommand = nullptr;
}

/// Moves the selected points of the sprite's paths by the offset.
void SplineResizeTracker::MoveSpritePoints()
{
    fSpriteMatrix = LXMatrix::Translation(fLastDelta);
    InitializePathSprite(/*withSelection=*/false);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const InterfacePtr<IPathPointData> spriteSelection{this};
    if (spritePaths && spriteSelection) {
        const R8Vector<PointSelector> selected =
            spriteSelection->GetPointSelectors({fItemRef.dataBase, kInvalidUID});
        spritePaths->TransformPoints(selected, fSpriteMatrix, /*several=*/selected.size() > 1);
    }
    fSpriteMatrix = LXMatrix{};
}

std::optional<PointSelector> SplineResizeTracker::GetDraggedPoint() const
{
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const InterfacePtr<IDraggedPoint> dragged{this};
    if (!dragged || !NamesPoint(spritePaths, dragged->Get()))
        return std::nullopt;
    return dragged->Get();
}

bool16 SplineResizeTracker::ConstrainToPasteboard(LXPoint& point)
{
    const bool fromPress = fHandle.kind == kWholePoint || fHandle.kind == kSegmentAfterPoint;
    const LXPoint reference = fromPress ? fStartPoint : fHandleAnchor;
    if (IsShiftKeyPressed()) {
        ShiftConstrainPoint(reference, point);
        const InterfacePtr<IResizeTrackerData> data{this};
        if (fSnapTo && data && data->GetItemList())
            fSnapTo->SetExcludedItems(*data->GetItemList());
    }

    const LXPoint delta = point - reference;
    if (CheckTransform(delta, /*unused=*/false) != kSuccess)
        return false;
    fLastDelta = delta;
    return true;
}

ErrorCode SplineResizeTracker::CheckTransform(const LXPoint& delta, bool16)
{
    if (IsDirectionPointResize())
        return kSuccess;
    const auto command = QueryTransformCommand();
    const InterfacePtr<ITransformCmdData> data{command};
    if (!data)
        return kSuccess;

    const LXMatrix applied = data->GetTransformMatrix();
    LXPoint tried = delta;
    if (GetTimerFlags() & kHoldTimerFlag)
        tried -= {applied.tx, applied.ty};
    data->SetTransformMatrix(LXMatrix::Translation(tried));
    const InterfacePtr<ICommandCheck> check{command};
    const ErrorCode error = check ? check->Check(ICommandCheck::kNoCheckOptions) : kSuccess;
    data->SetTransformMatrix(applied);
    return error;
}

void SplineResizeTracker::ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point)
{
    ::ShiftConstrainPoint(anchor, point);
}

void SplineResizeTracker::UpdateCommandData(ICommand* command)
{
    if (!command)
        return;

    if (!IsDirectionPointResize()) {
        if (const InterfacePtr<ITransformCmdData> data{command})
            data->SetTransformMatrix(LXMatrix::Translation(fLastDelta));
        return;
    }

    const InterfacePtr<IPathGeometry> edited{command};
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const auto dragged = GetDraggedPoint();
    if (edited && dragged && edited->GetPathCount() > 0 && edited->GetPointCount(0) > 0)
        edited->SetPoint(0, 0, spritePaths->GetPoint(dragged->path, dragged->point));
}

InterfacePtr<ICommand> SplineResizeTracker::CreateTransformCommand()
{
    SetIsPathPointsTransformation(true);
    if (IsDirectionPointResize()) {
        auto command = CmdUtils::CreateCommand(kEditPathPointCmdBoss);
        if (!command)
            return nullptr;

        command->SetItemList(UIDList{fItemRef});
        if (const InterfacePtr<IPathPointCmdData> data{command}) {
            data->SetPathIndex(fHandle.path);
            data->SetPointIndex(fHandle.point);
            data->SetFlag(IPathPointCmdData::kOnePointFlag);
            const auto item = Instantiate<IGeometry>(fItemRef);
            data->SetMatrix(InnerToPasteboardMatrix(item).Inverse().value_or(LXMatrix{}));
        }
        if (const InterfacePtr<IPathGeometry> paths{command})
            paths->AppendPoint(paths->AddPath(kNeighbourhoodRoom), LXPathPoint{});
        if (const InterfacePtr<IPathGeometry> spritePaths{this}; spritePaths && spritePaths->GetPathCount() > 0)
            UpdateCommandData(command);
        return command;
    }

    const auto points = QueryPathPointSelection(fControlView);
    if (!points)
        return nullptr;
    auto command = CmdUtils::CreateCommand(kTransformPathPointsCmdBoss);
    if (!command)
        return nullptr;

    UIDList items = GetItemsToTransform(/*filter=*/false);
    if (!HasDuplicated())
        HandleShapeUtils()->FilterByPointSelection(items, points);
    command->SetItemList(items);
    if (const InterfacePtr<IPathPointData> data{command})
        data->SetPathSelection(points->GetPathSelectionList());
    if (const InterfacePtr<ITransformCmdData> data{command})
        data->SetTransform(MatrixRecord{}, TransformReference{},
                           {MatrixRecord::kPlainMatrix, LXMatrix::Translation(fLastDelta)});
    if (const InterfacePtr<ITransformOptionsData> options{command})
        options->Set(ITransformOptionsData::kReshapeItems, ITransformOptionsData::kNoTransformOptions,
                     {MatrixRecord::kInnerMatrix, LXMatrix{}});
    return command;
}

UIDList SplineResizeTracker::GetItemsToTransform(bool16 filter)
{
    UIDList items = CTransformTracker::GetItemsToTransform(filter);
    HandleShapeUtils()->FilterPathItems(items);
    return items;
}

InterfacePtr<ICommand> SplineResizeTracker::CreateDuplicateCommand(const UIDList& items)
{
    UIDList kept = items;
    HandleShapeUtils()->FilterPathItems(kept);
    if (const auto points = QueryPathPointSelection(fControlView)) {
        for (int32 index = kept.Length() - 1; index >= 0; --index) {
            if (!points->IsItemInPointSelection(kept.GetRef(index)))
                kept.erase(kept.begin() + index);
        }
    }
    return CTransformTracker::CreateDuplicateCommand(kept);
}

bool16 SplineResizeTracker::IsDuplicating()
{
    return !IsDirectionPointResize() && CTransformTracker::IsDuplicating();
}

void SplineResizeTracker::StopDrag(const LXPoint&)
{
    if (fDragged)
        FinalCommandSequence();
    DestroySprite(fSpriteMatrix);
}

ErrorCode SplineResizeTracker::FinalCommandSequence()
{
    // The steps of a held drag are applied already: the last command moves nothing more.
    if (GetTimerFlags() & kHoldTimerFlag && !IsDirectionPointResize())
        fLastDelta = kZeroPoint;
    return CTransformTracker::FinalCommandSequence();
}

bool16 SplineResizeTracker::EndTracking(IEvent* event)
{
    NotifyEndTracking(fStartPoint, fCurrentPoint, IDynamicTrackerData::kDefaultEffect);
    return CTransformTracker::EndTracking(event);
}

void SplineResizeTracker::AbortTracking(IEvent* event)
{
    NotifyEndTracking(fStartPoint, fCurrentPoint, IDynamicTrackerData::kDefaultEffect);
    CTransformTracker::AbortTracking(event);
}

CTracker::TrackingEffect SplineResizeTracker::GetTrackingEffect(IDynamicTrackerData::TrackingState)
{
    return IDynamicTrackerData::kReshapeEffect;
}

LXPoint SplineResizeTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    const InterfacePtr<ISprite> sprite{this};
    if (!sprite)
        return CTransformTracker::AutoScroll(delta, point);

    NonMarkingRVXGraphicsContext context{fControlView};
    sprite->DisableShapes(&context, true);
    const LXPoint scrolled = CTransformTracker::AutoScroll(delta, point);
    sprite->DisableShapes(&context, false);
    sprite->Scroll(&context, scrolled, GetTimerFlags(), /*matrix=*/nullptr);
    return scrolled;
}
