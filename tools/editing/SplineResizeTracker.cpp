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

InterfacePtr<IHandleShapeUtils> HandleShapeUtils()
{
    return UtilsBoss::QueryUtils<IHandleShapeUtils>();
}

PathSelectionList OnItem(const UIDRef& item, R8Vector<PointSelector> points)
{
    return {{item, std::move(points)}};
}

/// What a press on a handle of a path does to the path-point selection.
struct PressOnPath {
    IPathPointSelection* points;
    const IPathGeometry* paths;
    const IHandleShapeUtils* utils;
    const UIDRef& item;
    const PointSelector& handle;
    bool16 shift;

    /// Selects the handle's whole path, or with Shift adds it.
    void SelectPath(bool16 keepItems) const
    {
        const R8Vector<PointSelector> selectors = utils->GetPathPointSelectors(paths, handle.path);
        if (shift)
            points->AddPoints(item, selectors, keepItems);
        else
            points->SelectPoints(OnItem(item, selectors), keepItems);
    }

    /// Selects the handle's point, or with Shift adds it.
    void SelectPoint(bool16 keepItems) const
    {
        if (shift)
            points->AddPoint(item, handle, keepItems);
        else
            points->SelectPoints(OnItem(item, {handle}), keepItems);
    }

    /// A press on a point that is not selected, or is the only one selected, selects it; a Shift-press on any
    /// other selected point takes it away, and then the press goes no further.
    bool OnPointOfSelectedItem() const
    {
        UIDRef onlyItem = item;
        PointSelector onlyPoint = handle;
        if (!points->IsPointSelected(item, handle) || points->GetOnlySelectedPoint(onlyItem, &onlyPoint)) {
            SelectPoint(/*keepItems=*/true);
        } else if (shift) {
            points->RemovePoint(item, handle, /*keepItems=*/true);
            return false;
        }
        return true;
    }

    /// A path that is not selected is selected alone; a Shift-click on a selected one takes it away, and then
    /// the press goes no further.
    bool OnPathOfSelectedItem(IEvent* event) const
    {
        LXPoint dragged;
        if (!points->IsPathSelected(item, handle.path)) {
            SelectPath(/*keepItems=*/false);
        } else if (shift &&
                   !UtilsBoss::QueryUtils<ITrackingViewUtils>()->WaitForDrag(event, dragged, /*options=*/0)) {
            points->RemovePoints(OnItem(item, {handle}), /*keepItems=*/true);
            return false;
        }
        return true;
    }
};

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

    if (IsItemLocked(fItemRef) && !IsDuplicating()) {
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
    const auto points = QueryViewPathPointSelection(fControlView);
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

    const PressOnPath press{points, paths, utils, fItemRef, fHandle, shift};
    const bool selected = suite && suite->IsItemSelected(this, fItemRef.uid);
    if (!selected) {
        if (onPoint)
            press.SelectPoint(/*keepItems=*/false);
        else
            press.SelectPath(/*keepItems=*/false);
        return true;
    }

    if (onPoint && IsDirectionPointResize()) {
        points->SelectPoints(OnItem(fItemRef, {fHandle}), /*keepItems=*/true);
        return true;
    }
    if (onPoint)
        return press.OnPointOfSelectedItem();
    if (wholePath)
        return press.OnPathOfSelectedItem(event);
    return true;
}

void SplineResizeTracker::AdjustFirstPoint(IEvent* event, const PointSelector& handle, LXPoint& point)
{
    const auto paths = Instantiate<IPathGeometry>(fItemRef);
    if (!paths || handle.kind != kSegmentAfterPoint || !HasPoint(paths, handle.path, handle.point) ||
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
    if (!HasPoint(paths, fHandle.path, fHandle.point)) {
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
    if (HasDuplicated())
        TakeDuplicate();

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

/// The drag goes on with the first duplicate. A direction point is then on its first path, at point 1 when the
/// duplicate has too few points; any other handle names no point, and the selected points move.
void SplineResizeTracker::TakeDuplicate()
{
    const auto duplicate = QueryDuplicateCommand();
    const UIDList* duplicates = duplicate ? duplicate->GetItemList() : nullptr;
    if (!duplicates)
        return;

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

/// Whether the sprite is to show selected points: some item of the command has only some of its points
/// selected, or only one.
bool16 SplineResizeTracker::WantsPathSelection(ICommand* command) const
{
    const auto points = QueryViewPathPointSelection(fControlView);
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

    const auto points = QueryViewPathPointSelection(fControlView);
    UIDRef item = fItemRef;
    PointSelector around = fHandle;
    if (IsDirectionPointResize() || (points && points->GetOnlySelectedPoint(item, &around)))
        AddNeighbourhood(item, around, /*isSegment=*/false, withSelection);
    else if (points && points->GetOnlySelectedSegment(item, &around))
        AddNeighbourhood(item, around, /*isSegment=*/true, withSelection);
    else
        CTransformTracker::InitializePathSprite(withSelection);
}

/// The points of a path on either side of a point, or of the segment after it. On a closed path the indexes may
/// run past either end; an open path has no neighbours beyond its ends.
struct SplineResizeTracker::Neighbourhood {
    Neighbourhood(int32 path, int32 at, int32 count, bool wraps, bool16 isSegment)
        : path(path),
          at(at),
          count(count),
          isSegment(isSegment),
          first(at - 1),
          last(isSegment ? at + 2 : at + 1)
    {
        if (!wraps && first < 0)
            first = at;
        if (!wraps && isSegment)
            last = std::min(last, count - 1);
        else if (!wraps && last >= count)
            last = at;
    }

    int32 path;
    int32 at;
    /// Of the whole path.
    int32 count;
    bool16 isSegment;
    int32 first;
    int32 last;
};

/// The point and its neighbours, or the segment and the points on either side of it, as the sprite's one path.
void SplineResizeTracker::AddNeighbourhood(const UIDRef& item, const PointSelector& around, bool16 isSegment,
                                           bool16 withSelection)
{
    const auto paths = Instantiate<IPathGeometry>(item);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    if (!spritePaths || !HasPoint(paths, around.path, around.point))
        return;

    const int32 count = paths->GetPointCount(around.path);
    const bool wraps = !paths->IsPathOpen(around.path) && (isSegment || count > 1);
    const Neighbourhood span{around.path, around.point, count, wraps, isSegment};
    const int32 added = AppendNeighbours(spritePaths, paths, span);
    if (!withSelection)
        return;

    const PathPointIndex part = isSegment                  ? kSegmentAfterPoint
                                : IsDirectionPointResize() ? fHandle.kind
                                                           : around.kind;
    const int32 dragged = isSegment ? span.at - span.first : (span.at - span.first + count) % count;
    MarkDraggedPoint(item, {added, dragged, part, kInvalidClass});
}

/// Adds the neighbourhood to the sprite's paths, on the pasteboard, as a path of its own, and answers its
/// index. With Option/Alt the point of a dragged direction point becomes a corner.
int32 SplineResizeTracker::AppendNeighbours(IPathGeometry* spritePaths, const IPathGeometry* paths,
                                            const Neighbourhood& span)
{
    const LXMatrix toPasteboard = InnerToPasteboardMatrix(paths);
    const int32 added = spritePaths->AddPath(kNeighbourhoodRoom);
    const bool makesCorner = IsDirectionPointResize() && IsOptionAltKeyPressed();
    for (int32 index = span.first; index <= span.last; ++index) {
        if (span.isSegment && spritePaths->GetPointCount(added) > span.count)
            break;
        LXPathPoint point = paths->GetPoint(span.path, (index + span.count) % span.count);
        if (!span.isSegment && index == span.at && makesCorner)
            point.type = kCornerPoint;
        point.TransformPoints(toPasteboard);
        spritePaths->AppendPoint(added, point);
    }
    return added;
}

/// The sprite's point that is dragged, which it also shows as selected.
void SplineResizeTracker::MarkDraggedPoint(const UIDRef& item, const PointSelector& selector)
{
    if (const InterfacePtr<IDraggedPoint> draggedPoint{this})
        draggedPoint->Set(selector);
    if (const InterfacePtr<IPathPointData> spriteSelection{this})
        spriteSelection->AddPointSelector({item.dataBase, kInvalidUID}, selector);
}

void SplineResizeTracker::ContinueDrag(const LXPoint& point, bool16 shift)
{
    const bool isLive = GetTimerFlags() & kHoldTimerFlag;
    if (isLive && fCommandSequence)
        TakeBackLastStep();

    LXPoint constrained = point;
    if (!ConstrainToPasteboard(constrained)) {
        UpdateModalCursor();
        return;
    }

    NonMarkingRVXGraphicsContext context{fControlView};
    EraseSprite(&context, fSpriteMatrix);
    fDragged = true;
    const auto command = QueryTransformCommand();
    ApplyStep(command, point, shift, isLive);
    ShowSprite(&context, fSpriteMatrix);

    if (const InterfacePtr<IDynamicTrackerData> data{this})
        data->ContinueTracking(fStartPoint, constrained, IDynamicTrackerData::kReshapeEffect);
    NotifyContinueTracking(fStartPoint, constrained, IDynamicTrackerData::kReshapeEffect);
    UpdateModalCursor();
}

/// Each step of a held drag starts again from the items and points as they were at the press.
void SplineResizeTracker::TakeBackLastStep()
{
    CmdUtils::RollBackCommandSequence(fCommandSequence.get());
    fItemsToTransform = fSelectedItems;
    fPointsToTransform = fSelectedPoints;
}

/// Moves the sprite's points to the step, and the document's too once the press has been held.
void SplineResizeTracker::ApplyStep(ICommand* command, const LXPoint& point, bool16 shift, bool isLive)
{
    if (IsDirectionPointResize()) {
        EditDirectionPoint(point, shift);
        UpdateCommandData(command);
        if (isLive) {
            if (command)
                CmdUtils::ProcessCommand(command);
            fTransformCommand = nullptr;
        }
        return;
    }

    UpdateCommandData(command);
    if (isLive)
        MovePoints(command);
    else
        MoveSpritePoints();
}

/// The dragged direction point follows the pointer; with Space the whole point moves.
void SplineResizeTracker::EditDirectionPoint(const LXPoint& point, bool16 shift)
{
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const auto dragged = GetDraggedPoint();
    if (!dragged)
        return;

    LXPathPoint edited = spritePaths->GetPoint(dragged->path, dragged->point);
    if (IsSpaceKeyPressed())
        MoveWholePoint(edited, dragged->kind, point, shift);
    else
        MoveDirectionPoint(edited, dragged->kind, point, shift);
    spritePaths->SetPoint(dragged->path, dragged->point, edited);
}

/// The anchor goes where the pointer takes the dragged direction point, and the direction points with it.
void SplineResizeTracker::MoveWholePoint(LXPathPoint& edited, PathPointIndex kind, const LXPoint& point,
                                         bool16 shift)
{
    LXPoint anchor = edited.anchor - (edited.GetPoint(kind) - point);
    if (fConstrainAnchor)
        anchor.ConstrainTo(fSpreadBounds);
    if (shift)
        ShiftConstrainPoint(fHandleAnchor, anchor);
    edited.ModifyPoint(kAnchorPoint, anchor, /*keepSmooth=*/false);
}

/// Dropped near its anchor, the direction point is retracted onto it; taken away again, the point is as it
/// was at the press.
void SplineResizeTracker::MoveDirectionPoint(LXPathPoint& edited, PathPointIndex kind, const LXPoint& point,
                                             bool16 shift)
{
    LXPoint moved = point;
    if (shift)
        ShiftConstrainPoint(edited.anchor, moved);

    if (IsOnAnchor(edited.anchor, moved)) {
        moved = edited.anchor;
        fSnapResult = ISnapTo::kBothAxes;
        const LXPoint& side = kind == kLeftDirectionPoint ? edited.left : edited.right;
        if (edited.left == edited.anchor && edited.right == edited.anchor)
            edited.type = kPlainPoint;
        else if (side == edited.anchor)
            edited.type = kCornerPoint;
        fDirectionRetracted = true;
    } else if (fDirectionRetracted) {
        if (kind == kLeftDirectionPoint)
            edited.right = fHandleRightDir;
        else
            edited.left = fHandleLeftDir;
        edited.type = fHandleAnchorType;
        fDirectionRetracted = false;
    }
    edited.ModifyPoint(kind, moved, /*keepSmooth=*/false);
}

/// Whether the point lies within kRetractDistance view pixels of the anchor on both axes.
bool SplineResizeTracker::IsOnAnchor(const LXPoint& anchor, const LXPoint& point) const
{
    const auto panorama = QueryPanorama(fControlView);
    const LXReal reach = kRetractDistance / (panorama ? panorama->GetXScaleFactor(IPanorama::kRawScale) : 1.0);
    return std::abs(anchor.x - point.x) <= reach && std::abs(anchor.y - point.y) <= reach;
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
    if (!dragged)
        return std::nullopt;
    const PointSelector point = dragged->Get();
    return HasPoint(spritePaths, point.path, point.point) ? std::optional{point} : std::nullopt;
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
    if (dragged && HasPoint(edited, 0, 0))
        edited->SetPoint(0, 0, spritePaths->GetPoint(dragged->path, dragged->point));
}

InterfacePtr<ICommand> SplineResizeTracker::CreateTransformCommand()
{
    SetIsPathPointsTransformation(true);
    return IsDirectionPointResize() ? CreateEditPointCommand() : CreateMovePointsCommand();
}

/// Edits the one point of the handle, which it is given in the item's inner coordinates.
InterfacePtr<ICommand> SplineResizeTracker::CreateEditPointCommand()
{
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

/// Moves the selected points of the items by the offset of the last step.
InterfacePtr<ICommand> SplineResizeTracker::CreateMovePointsCommand()
{
    const auto points = QueryViewPathPointSelection(fControlView);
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
    if (const auto points = QueryViewPathPointSelection(fControlView)) {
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
