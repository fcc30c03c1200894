/*
 * Turns a press, a drag and a release in a layout view into a new spline item, or into a grid of
 * them when arrow keys have added rows or columns. BeginTracking opens an abortable command
 * sequence, fixes the spread that bounds the points, and sets up the feedback; ContinueTracking
 * recomputes the anchor and the pointer at each step, and EndTracking makes the items from them.
 * Points are computed on the pasteboard, but between steps the anchor rests in the coordinates of
 * the new item's parent. The grid reaches the making of the items through the dynamic tracker
 * data.
 */
#include "tools/editing/CPathCreationTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/Commands.h"
#include "platform/host/Errors.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/Preferences.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/LiveRedraw.h"
#include "platform/host/layout/SmartGuides.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/selection/SelectionManager.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Sprite.h"
#include "platform/host/tracking/ToolCursors.h"
#include "platform/host/values/Measurement.h"
#include "sprites/feedback/CSprite.h"

// The gutters belong to the class and not to one tracker, so a change by key lasts into later
// drags until a document's grid preferences replace it.
LXReal CPathCreationTracker::fHSpacing = 9.0;
LXReal CPathCreationTracker::fVSpacing = 9.0;

namespace {

/// How far inside its bounds the pressed spread keeps every point.
constexpr LXReal kSpreadInset = 6.0;
/// How near a side must be to that of other items to take their length.
constexpr LXReal kSmartDimensionReach = 3.99999999;

constexpr int32 kShowFlags = CSprite::kSpreadFromViewFlag;

/// A grid that a click makes takes the size of the grid source's object for the first page.
constexpr int32 kFirstPage = 0;

InterfacePtr<ILayoutUtils> LayoutUtils()
{
    return UtilsBoss::QueryUtils<ILayoutUtils>();
}

IDataBase* FrontDataBase()
{
    return GetDataBase(LayoutUtils()->GetFrontDocument());
}

/// Takes the item, whose path was made on the pasteboard, into the parent's coordinates.
void TakeIntoParent(const UIDRef& item, const UIDRef& parent)
{
    // Without a geometry, or with a matrix that has no inverse, the identity stands in and the
    // item keeps its pasteboard coordinates.
    const auto parentGeometry = Instantiate<IGeometry>(parent);
    const LXMatrix pasteboardToParent =
        parentGeometry ? parentGeometry->GetInnerToPasteboardMatrix().Inverse().value_or(LXMatrix{})
                       : LXMatrix{};
    const auto transform = CmdUtils::CreateCommand(kTransformItemsCmdBoss);
    if (!transform)
        return;

    transform->SetItemList(UIDList{item});
    if (const InterfacePtr<ITransformOptionsData> options{transform})
        options->Set(ITransformOptionsData::kTransformItems, ITransformOptionsData::kNoTransformOptions,
                     {MatrixRecord::kInnerMatrix, {}});
    if (const InterfacePtr<ITransformCmdData> data{transform})
        data->SetTransform({MatrixRecord::kParentMatrix, {}}, TransformReference{},
                           {MatrixRecord::kPlainMatrix, pasteboardToParent},
                           ITransformCmdData::kIntoParentOptions);
    CmdUtils::ProcessCommand(transform);
}

/// The rectangle with those corners, whichever way round they are.
LXRect RectBetween(const LXPoint& a, const LXPoint& b)
{
    // A drag up or to the left gives corners in the wrong order, and normalising swaps them.
    LXRect rect{a, b};
    rect.Normalize();
    return rect;
}

LXReal SignOf(LXReal delta)
{
    // Never 0: a delta of 0 counts as negative. The callers multiply the sign by the length of the
    // other side.
    return delta > kRealTolerance ? 1 : -1;
}

bool IsGridKey(VirtualKey key)
{
    constexpr VirtualKey kGridKeys[] = {kVirtualUpArrowKey,    kVirtualDownArrowKey, kVirtualLeftArrowKey,
                                        kVirtualRightArrowKey, kVirtualPageUpKey,    kVirtualPageDownKey};
    return std::ranges::find(kGridKeys, key) != std::end(kGridKeys);
}

/// By how much a grid key changes a gutter: the keyboard increment of the active context for the page keys and
/// with Command, else (or without the increment) 1.
LXReal GridStep(VirtualKey key, bool16 command)
{
    const bool usesIncrement = key == kVirtualPageUpKey || key == kVirtualPageDownKey || command;
    if (!usesIncrement)
        return 1.0;

    const auto prefs = QueryPreferences<IIncrementPrefs>(GetExecutionContextSession()->GetActiveContext());
    if (!prefs)
        return 1.0;
    const LXReal increment = prefs->GetIncrement();
    // A negative increment counts as 0, so that page up cannot narrow a gutter or page down widen
    // one.
    return RealLess(increment, 0) ? 0 : increment;
}

/// A gutter of none stays so.
void ChangeGutterIfAny(LXReal& gutter, LXReal by)
{
    // Page up therefore cannot bring back a gutter that has shrunk to 0. An arrow key with Command
    // can, through Grow.
    if (RealLess(0, gutter))
        gutter += by;
}

/// With Command the gutter widens, else the grid has one more row or column.
void Grow(LXReal& gutter, int32& count, bool16 command, LXReal step)
{
    if (command)
        gutter += step;
    else
        ++count;
}

/// With Command the gutter narrows, else the grid has one row or column fewer, but never none.
void Shrink(LXReal& gutter, int32& count, bool16 command, LXReal step)
{
    if (command)
        gutter -= step;
    else if (count > 1)
        --count;
}

void ClampGutter(LXReal& gutter)
{
    if (RealLess(gutter, 0))
        gutter = 0;
}

/// Moves both ends of a side so that it has the length, around its middle; the pointer's end stays on its side.
void MatchFromCenter(LXReal& point, LXReal& anchor, LXReal length)
{
    // For a point at 30, an anchor at 10 and a length of 24 the centre is 20, so the point goes to
    // 32 and the anchor to 8.
    const LXReal center = (point + anchor) / 2;
    const LXReal toPoint = point < center ? -length / 2 : length / 2;
    point = center + toPoint;
    anchor = center - toPoint;
}

bool Matches(LXReal match, LXReal extent)
{
    // A match of 0 means that none was found. For a side of 100 a match of 103 is taken, and one
    // of 104 is not.
    return std::abs(match) >= kRealTolerance && std::abs(match - extent) < kSmartDimensionReach;
}

} // namespace

/// The cells of a grid, walked row by row from the first, which lies in the area's corner on the anchor's side.
struct CPathCreationTracker::Cells {
    int32 rows = 1;
    int32 columns = 1;
    LXPoint first;
    // Never negative, unlike the step, which points the way the drag ran.
    LXPoint size;
    /// From one column, and from one row, to the next.
    LXPoint step;
    /// Only for a grid that a click makes: where cells may begin.
    std::optional<LXRect> limit;

    // The cell that the walk has reached, by its top left corner.
    int32 row = 0;
    int32 column = 0;
    LXPoint corner;

    R8Vector<LXPoint> Corners() const { return {corner, corner + size}; }

    /// Divides the area into the rows and columns, with the gutters between them, and starts the walk in the
    /// area's corner on the anchor's side. Gutters that leave the cells no room are dropped.
    void Divide(const LXRect& area, LXPoint gutters, bool runsLeft, bool runsUp)
    {
        // A width of 100 for 3 columns with gutters of 5 leaves (100 - 10) / 3 = 30 for each cell
        // and a step of 35, so the cells begin at 0, 35 and 70. When the drag ran left, the walk
        // starts at 70 and the step is -35.
        LXPoint cell{(area.Width() - (columns - 1) * gutters.x) / columns,
                     (area.Height() - (rows - 1) * gutters.y) / rows};
        // With gutters of 60 the same width would give (100 - 120) / 3, less than nothing, so the
        // columns share the 100 without gutters. Each direction is judged alone.
        if (RealLess(cell.x, 0)) {
            gutters.x = 0;
            cell.x = area.Width() / columns;
        }
        if (RealLess(cell.y, 0)) {
            gutters.y = 0;
            cell.y = area.Height() / rows;
        }
        // Insets wider than the area turn it inside out, and the cell is then negative even
        // without gutters.
        size = {std::abs(cell.x), std::abs(cell.y)};
        first = {runsLeft ? area.right - size.x : area.left, runsUp ? area.bottom - size.y : area.top};
        step = {(runsLeft ? -1 : 1) * (cell.x + gutters.x), (runsUp ? -1 : 1) * (cell.y + gutters.y)};
        corner = first;
    }

    /// Moves on along the row, or to the start of the next row at the end of one, or where the next cell would
    /// begin outside the limit. Answers whether that cell is still in the grid.
    bool MoveToNext()
    {
        const LXReal nextX = corner.x + step.x;
        // Tests where the next cell would begin, not where it would end, so a cell may reach over
        // the limit's edge.
        const bool isInLimit = !limit || (RealLess(limit->left, nextX) && RealLess(nextX, limit->right));
        // The column is counted before the limit is looked at, and the counter matches at the
        // row's end only if there is at least one column. GetCells sees to that.
        if (++column == columns || !isInLimit) {
            ++row;
            column = 0;
            corner = {first.x, corner.y + step.y};
        } else {
            corner.x = nextX;
        }
        return row < rows && (!limit || (!RealLess(corner.y, limit->top) && RealLess(corner.y, limit->bottom)));
    }
};

struct CPathCreationTracker::ClickArea {
    LXRect area;
    LXRect limit;
};

CPathCreationTracker::CPathCreationTracker(ILXUnknown* boss) : CTracker(boss) {}

// Gives the cursor back here and not in EndTracking, so it happens for a drag that BeginTracking
// has turned down as well.
CPathCreationTracker::~CPathCreationTracker()
{
    if (const auto utils = UtilsBoss::QueryUtils<ICursorUtils>())
        utils->ModalCursorReleased();
}

bool16 CPathCreationTracker::BeginTracking(IEvent* event)
{
    // Comes before the base class, so that the cursor state and the snapping are set when that one
    // begins.
    PrepareForDrag();
    if (!CTracker::BeginTracking(event))
        return false;

    // Opened only once the base class has accepted the drag. What follows, such as showing another
    // spread, is part of the sequence and is undone with it.
    fCommandSequence.reset(CmdUtils::BeginAbortableCmdSeq());
    SetCreationCursor();
    DeactivatePageItem();
    if (!DeselectAllAndGoOn())
        return false;

    const InterfacePtr<ISpread> pressed =
        UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(fControlView, fStartPoint);
    if (pressed && GetUIDRef(pressed) != SpreadShownIn(fControlView))
        ShowPressedSpread(GetUIDRef(pressed), event);

    // Needs the pressed spread to be the shown one by now, and must come before the anchor is
    // taken, because ConstrainToSpread works with the matrices and the rectangle that are set
    // here.
    TakeShownSpread();
    const LXPoint current = TakeAnchorAndPointer(event);
    TakeGuttersFromDocument(pressed);
    // Comes after the gutters have been taken, since it passes them on.
    TellGrid(/*withInsets=*/true);
    BeginFeedback(current);
    // Nothing is on the screen yet, so the first HandleMove must not erase.
    fSpriteShown = false;
    return true;
}

/// Sets the tool's cursor state, starts without a grid or a drag, and snaps to everything.
void CPathCreationTracker::PrepareForDrag()
{
    if (const CursorOptions option = GetCursorOption(); option != kNoCursorOption)
        UtilsBoss::QueryUtils<ICursorUtils>()->SetTrackingCursorState(option);
    fGridMode = 0;
    SetDragStarted(false);
    if (fSnapTo) {
        fSnapTo->EnableSnap(true);
        fSnapTo->SetSnapTargets(fControlView, ISnapTo::kAllSnapTargets);
    }
}

/// Deselects everything, and answers whether the drag still runs.
bool CPathCreationTracker::DeselectAllAndGoOn()
{
    // If the deselection ends the drag, the event handler lets go of the drag's reference: this one.
    AddRef();
    DeselectAllItems();
    // When the drag has ended, the extra reference is not given back: it makes up for the one that
    // the event handler has let go of.
    if (!IsTracking())
        return false;
    Release();
    return true;
}

/// Places the anchor at the press and answers the pointer's point, both inside the spread and in the
/// coordinates of the new item's parent.
LXPoint CPathCreationTracker::TakeAnchorAndPointer(IEvent* event)
{
    fAnchorPoint = ConstrainToSpread(fStartPoint);
    // Has to be set before the conversion below, which measures the pointer's distance from it.
    fAnchorGlobal = PasteboardToGlobal(fAnchorPoint);
    LXPoint current;
    ConvertToPasteboardConstrained(event->GetGlobalPoint(), current);
    // Taken again because the conversion may have moved the anchor, as it does when drawing from
    // the centre. It must also come before the next call, which takes the anchor off the
    // pasteboard.
    fAnchorGlobal = PasteboardToGlobal(fAnchorPoint);
    SetUpParentTransforms(&current);
    return current;
}

void CPathCreationTracker::BeginFeedback(const LXPoint& current)
{
    if (const InterfacePtr<ISprite> sprite{this}) {
        NonMarkingRVXGraphicsContext context{fControlView};
        sprite->CreateSprite(&context, /*items=*/nullptr, kZeroPoint, /*drawHandles=*/false);
    }
    // Both points are in the parent's coordinates by now, so they go back to the pasteboard for
    // the path.
    MakePath(fParentToPasteboard.Transform(fAnchorPoint), fParentToPasteboard.Transform(current),
             InterfacePtr<IPathGeometry>{this});
    NotifyBeginTracking(LayoutUtils()->GlobalToPasteboard(GetGlobalMouseLocation(), fControlView),
                        IDynamicTrackerData::kDefaultEffect);
}

void CPathCreationTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    const bool16 command = IsCommandKeyPressed();
    // Asked first, because a key that changes the grid counts as a move even while the pointer
    // rests.
    const bool gridChanged = TakePendingKey(command, moved);
    const bool isMove = gridChanged || moved;
    if (isMove) {
        SetDragStarted(true);
    } else {
        // A changed modifier alone redraws the shape, for instance as a square when Shift goes
        // down, but only if the pointer has gone far enough from the anchor.
        const bool keysChanged =
            IsShiftKeyPressed() != fShiftDown || IsOptionAltKeyPressed() != fAltDown || command != fCommandDown;
        if (!keysChanged || !MovedMinimumDistance(point))
            return;
    }

    LXPoint current;
    ConvertToPasteboardConstrained(point, current);
    if (const InterfacePtr<IDynamicTrackerData> data{this}; data && fGridMode)
        data->SetGridFrame(fGridFrame);
    // Leaves both the point and the anchor in the parent's coordinates.
    HandleMove(current);
    SetCreationCursor();
    // The conversion has read the key anew. The state from the start of the step is kept instead,
    // the one that the grid was changed with, so a change in between is noticed at the next step.
    fCommandDown = command;
}

/// Lets the key that was pressed since the last step change the grid, and answers whether it did. The key is
/// used up when it did, or when the pointer moved too.
bool CPathCreationTracker::TakePendingKey(bool16 command, bool16 moved)
{
    const InterfacePtr<ITrackerKeyData> pendingKey{this};
    const auto key = static_cast<VirtualKey>(pendingKey ? pendingKey->Get() : kVirtualNullKey);

    const bool gridChanged = ChangeGrid(key, command);
    // A key that means nothing to the grid stays pending while the pointer rests, and is dropped
    // with the next move.
    if (gridChanged || (key != kVirtualNullKey && moved)) {
        // Going back to one row and one column turns the grid off again.
        fGridMode = fGridRows > 1 || fGridColumns > 1;
        TellGrid(/*withInsets=*/false);
        if (pendingKey)
            pendingKey->Set(kVirtualNullKey);
    }
    return gridChanged;
}

bool16 CPathCreationTracker::EndTracking(IEvent* event)
{
    // A step that aborted the drag has undone its sequence already; the release must not make the items.
    const bool wasAborted = !fTracking;
    const bool16 answer = CTracker::EndTracking(event);
    if (!wasAborted)
        CompletelyCreateItem(event);
    // Comes after the items are made, since a click still needs the matrix that is cleared here.
    CleanupTracking();
    // Empty after an abort. Otherwise the sequence is released to be ended, so the holder no
    // longer undoes it.
    if (fCommandSequence)
        CmdUtils::EndCommandSequence(fCommandSequence.release());
    return answer;
}

void CPathCreationTracker::AbortTracking(IEvent* event)
{
    CleanupTracking();
    // Letting go of the sequence without ending it undoes the commands that ran in it, among them
    // the one that showed the pressed spread.
    fCommandSequence.reset();
    CTracker::AbortTracking(event);
}

LXPoint CPathCreationTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    const LXPoint scrolled = CTracker::AutoScroll(delta, point);
    if (const InterfacePtr<ISprite> sprite{this}) {
        NonMarkingRVXGraphicsContext context{fControlView};
        sprite->InvalidateBBox();
        // Follows the distance that the base class answered, which may differ from the one asked
        // for.
        sprite->Scroll(&context, scrolled, kShowFlags, /*matrix=*/nullptr);
    }
    return scrolled;
}

void CPathCreationTracker::CleanupTracking()
{
    if (const InterfacePtr<ISprite> sprite{this}) {
        NonMarkingRVXGraphicsContext context{fControlView};
        sprite->Hide(&context, /*keep=*/false, /*matrix=*/nullptr);
        sprite->DestroySprite(&context);
    }
    // The next drag may have another parent; and a click takes its anchor back through this matrix.
    fParentToPasteboard = {};
    fPasteboardToParent = {};
}

void CPathCreationTracker::HandleMove(LXPoint& point)
{
    const InterfacePtr<ISprite> sprite{this};
    NonMarkingRVXGraphicsContext context{fControlView};
    // Must happen before the path changes, while it still has the shape that is on the screen.
    if (sprite && fSpriteShown)
        sprite->Erase(&context, kZeroPoint, kShowFlags, /*matrix=*/nullptr);

    // Both points are overwritten with the parent's coordinates below, but the notification wants
    // them on the pasteboard.
    const LXPoint anchorOnPasteboard = fAnchorPoint;
    const LXPoint pointOnPasteboard = point;
    fAnchorPoint = fPasteboardToParent.Transform(fAnchorPoint);
    point = fPasteboardToParent.Transform(point);
    MakePath(fParentToPasteboard.Transform(fAnchorPoint), fParentToPasteboard.Transform(point),
             InterfacePtr<IPathGeometry>{this});
    NotifyContinueTracking(anchorOnPasteboard, pointOnPasteboard, IDynamicTrackerData::kDefaultEffect);

    if (sprite) {
        sprite->Show(&context, kZeroPoint, kShowFlags, /*matrix=*/nullptr);
        fSpriteShown = true;
    }
}

void CPathCreationTracker::MakePath(const LXPoint& a, const LXPoint& b, IPathGeometry* geometry)
{
    // Callers pass on an interface that may be missing, and nothing is made then.
    if (geometry)
        UtilsBoss::QueryUtils<IHandleShapeUtils>()->MakeRectPath(geometry, RectBetween(a, b));
}

void CPathCreationTracker::ShiftConstrainPoint(LXPoint& point)
{
    // Drawing from the centre is ruled out in a grid, so the grid is dealt with in
    // SquareFromAnchor alone.
    if (fFromCenter)
        SquareAroundCenter(point);
    else
        SquareFromAnchor(point);
}

/// Both the point and the anchor move, so that the centre stays where it is.
void CPathCreationTracker::SquareAroundCenter(LXPoint& point)
{
    // With the anchor at (0, 0) and the point at (40, 20) the centre is (20, 10) and the way (20,
    // 10). The shorter half is 10, so the sides move to 10 and 30 across, which makes a square of
    // 20 around the same centre.
    const LXPoint center = LXRect{fAnchorPoint, point}.Center();
    const LXPoint way = point - center;
    if (std::abs(way.y) + kRealTolerance < std::abs(way.x)) {
        const LXReal half = SignOf(way.x) * std::abs(way.y);
        point.x = center.x + half;
        fAnchorPoint.x = center.x - half;
    } else {
        const LXReal half = SignOf(way.y) * std::abs(way.x);
        point.y = center.y + half;
        fAnchorPoint.y = center.y - half;
    }
}

/// In a grid, each cell is made square, and the gutters are added back.
void CPathCreationTracker::SquareFromAnchor(LXPoint& point)
{
    LXPoint way = point - fAnchorPoint;
    LXPoint gutters;
    const bool isGrid = fGridMode && (fGridRows > 1 || fGridColumns > 1);
    if (isGrid) {
        gutters = {(fGridColumns - 1) * fHSpacing, (fGridRows - 1) * fVSpacing};
        // The gutters take the direction of the drag, so that subtracting them shortens the way on
        // either side of the anchor.
        if (RealLess(way.x, 0))
            gutters.x = -gutters.x;
        if (RealLess(way.y, 0))
            gutters.y = -gutters.y;
        // For 2 columns in one row with a gutter of 10, a way of (110, 30) leaves (50, 30) for a
        // cell. The cell becomes 30 wide, and the whole way across 2 * 30 + 10 = 70.
        way = {(way.x - gutters.x) / fGridColumns, (way.y - gutters.y) / fGridRows};
    }
    if (std::abs(way.y) + kRealTolerance < std::abs(way.x)) {
        LXReal width = SignOf(way.x) * std::abs(way.y);
        if (isGrid)
            width = fGridColumns * width + gutters.x;
        point.x = fAnchorPoint.x + width;
    } else {
        LXReal height = SignOf(way.y) * std::abs(way.x);
        if (isGrid)
            height = fGridRows * height + gutters.y;
        point.y = fAnchorPoint.y + height;
    }
}

bool16 CPathCreationTracker::MovedMinimumDistance(const LXPoint& point)
{
    // Measured in global coordinates, so the threshold does not depend on the view's scale. The
    // point must be on the pasteboard and fAnchorGlobal up to date. One direction is enough, and
    // going beyond the threshold marks the drag as started, which callers rely on.
    const LXPoint way = PasteboardToGlobal(point) - fAnchorGlobal;
    const bool isFar = std::abs(way.x) > kGlobalDragThreshold || std::abs(way.y) > kGlobalDragThreshold;
    if (isFar)
        SetDragStarted(true);
    return isFar;
}

void CPathCreationTracker::ProcessAdditionalCreationCommands(const UIDRef& item, const UIDRef& parent,
                                                             const R8Vector<LXPoint>& points,
                                                             IPlaceBehavior::eAfterPlace)
{
    // The path is made on the pasteboard first and only then carried into the parent. Swapping the
    // two would leave the path in the wrong coordinates.
    SetPathOfItem(item, points);
    if (HasGlobalError())
        return;
    TakeIntoParent(item, parent);
}

/// The path is made on the pasteboard, between the first two points.
void CPathCreationTracker::SetPathOfItem(const UIDRef& item, const R8Vector<LXPoint>& points)
{
    const auto path = CmdUtils::CreateCommand(kSetPathCmdBoss);
    if (!path)
        return;

    path->SetItemList(UIDList{item});
    // Reads two points without looking at their number. CompletelyCreateItem has let through no
    // fewer, and a grid's cell has two corners.
    MakePath(points[0], points[1], InterfacePtr<IPathGeometry>{path});
    if (const InterfacePtr<IPathPointCmdData> data{path}) {
        data->SetPointIndex(PointSelector::kNone);
        data->SetPathIndex(PointSelector::kNone);
        data->SetMatrix({});
    }
    CmdUtils::ProcessCommand(path);
}

UIDRef CPathCreationTracker::CreatePageItem(const UIDRef& parent, const R8Vector<LXPoint>&, const IEvent&,
                                            IPlaceBehavior::eAfterPlace* afterPlace)
{
    *afterPlace = IPlaceBehavior::kNothingAfterPlace;
    const auto command = CmdUtils::CreateCommand(kNewPageItemCmdBoss);
    if (!command)
        return kInvalidUIDRef;

    if (const InterfacePtr<INewItemCmdData> data{command})
        data->Set(parent.dataBase, kSplineItemBoss,
                  IsGraphicFrame() ? INewItemCmdData::kGraphicFrame : INewItemCmdData::kPlainPath);
    CmdUtils::ProcessCommand(command);
    // The command leaves the new item in its list. An empty list gives an invalid reference, at
    // which CreateItem stops. The item has neither a path nor a place in the hierarchy yet.
    const UIDList* made = command->GetItemList();
    return made && !made->empty() ? made->GetRef(0) : kInvalidUIDRef;
}

void CPathCreationTracker::SetBoundingBox(const UIDRef& item, const UIDRef&, const R8Vector<LXPoint>& points)
{
    const auto command = CmdUtils::CreateCommand(kSetBoundsCmdBoss);
    if (!command)
        return;

    // The bounds are given on the pasteboard, and their kind follows the session's preference, so
    // the dragged rectangle fits the item as the user has chosen to measure it.
    if (const InterfacePtr<IBoundsCmdData> data{command})
        data->SetBounds({RectBetween(points[0], points[1])}, {MatrixRecord::kPlainMatrix, {}},
                        GetPathCreationBoundsKind());
    command->SetItemList(UIDList{item});
    if (const InterfacePtr<ITransformOptionsData> options{command})
        options->Set(ITransformOptionsData::kReshapeItems, ITransformOptionsData::kNoTransformOptions,
                     {MatrixRecord::kInnerMatrix, {}});
    CmdUtils::ProcessCommand(command);
}

void CPathCreationTracker::AddToHierarchy(const UIDRef& parent, const UIDRef& item)
{
    const auto command = CmdUtils::CreateCommand(kAddToHierarchyCmdBoss);
    if (!command)
        return;

    if (const InterfacePtr<IHierarchyCmdData> data{command}) {
        data->SetParent(parent);
        data->SetIndexes({IHierarchyCmdData::kAtTheEnd});
    }
    command->SetItemList(UIDList{item});
    CmdUtils::ProcessCommand(command);
}

void CPathCreationTracker::ProcessAdditionalSelectionCommands(const UIDRef& item)
{
    SelectInView(fControlView, item, IItemSelection::kReplace);
}

void CPathCreationTracker::ProcessAddToSelectionCommand(IControlView* view, const UIDRef& item)
{
    SelectInView(view, item, IItemSelection::kAdd);
}

void CPathCreationTracker::CompletelyCreateItem(IEvent* event)
{
    LXPoint end = fCurrentPoint;
    // A boss without the flag counts as dragged here.
    if (const InterfacePtr<IDragStartedFlag> started{this}; !started || started->Get()) {
        // Sets the anchor afresh from the start point, on the pasteboard, whatever coordinates the
        // last step left it in.
        ConvertToPasteboardConstrained(fCurrentPoint, end);
        NotifyEndTracking(fAnchorPoint, end, IDynamicTrackerData::kDefaultEffect);
    } else {
        // Nothing has moved the anchor since the begin took it into the parent's coordinates.
        fAnchorPoint = fParentToPasteboard.Transform(fAnchorPoint);
    }

    const bool moved = MovedMinimumDistance(end);
    // Without a real move both points are the anchor. SufficientSize as defined here then refuses
    // them, and a click makes nothing.
    const R8Vector<LXPoint> points{fAnchorPoint, moved ? end : fAnchorPoint};
    if (!SufficientSize(points))
        return;

    // With neither a target nor a layer to draw on, the parent is invalid and no item is made.
    if (const UIDRef parent = GetParent(); parent.IsValid())
        CreateItems(parent, points, end, moved, event);
    if (IsDragStarted())
        fCurrentPoint = end;
}

bool16 CPathCreationTracker::SufficientSize(const R8Vector<LXPoint>& points)
{
    // Makes sure that the later steps may read the first two points.
    if (points.size() < 2)
        return false;

    const LXPoint way = points[1] - points[0];
    // One side is enough, so a flat drag of 50 by 0 still makes an item.
    return std::abs(way.x) >= kRealTolerance || std::abs(way.y) >= kRealTolerance;
}

void CPathCreationTracker::ConvertToPasteboardConstrained(POINT globalPoint, LXPoint& out)
{
    LXPoint point;
    GlobalToPasteboard(globalPoint, point);
    ConvertToPasteboardConstrained(point, out);
}

void CPathCreationTracker::ConvertToPasteboardConstrained(LXPoint point, LXPoint& out)
{
    out = point;
    fShiftDown = IsShiftKeyPressed();
    fAltDown = IsOptionAltKeyPressed();
    fCommandDown = IsCommandKeyPressed();

    // With the space bar held the start moves along with the pointer, so the shape travels without
    // changing its size: a pointer going from 50 to 55 takes a start at 10 to 15. It needs the
    // pointer's previous point in fCurrentPoint. At the release both are the same and nothing
    // shifts.
    if (IsSpaceKeyPressed())
        fStartPoint += point - fCurrentPoint;

    const InterfacePtr<IDocumentPlaceData> placing{LayoutUtils()->GetFrontDocument()};
    const bool forbidsCenter = placing && placing->ForbidsDrawingFromCenter();
    fFromCenter = fAltDown && !fGridMode && !forbidsCenter;
    // From the centre, the anchor is the pointer mirrored at the start: for a start at (50, 50)
    // and a pointer at (70, 60) it is (30, 40).
    fAnchorPoint = fFromCenter ? fStartPoint * 2 - out : fStartPoint;
    fAnchorPoint = ConstrainToSpread(fAnchorPoint);

    const CursorOptions option = GetCursorOption();
    const bool matchesSides =
        option == kFrameCursorOption || option == kRectangleCursorOption || option == kEllipseCursorOption;
    // The distance is asked first, because that call marks the drag as started, which has to
    // happen for the other cursors too.
    if (MovedMinimumDistance(point) && matchesSides)
        CheckSmartDimensions(out, fAnchorPoint, fSnapResult, fControlView);

    // Comes after the matching of sides, which may have carried the point out of the spread.
    out = ConstrainToSpread(out);
    fAnchorGlobal = PasteboardToGlobal(fAnchorPoint);
    // Comes last, since moving the point into the spread afterwards could spoil the square.
    // Squaring only shortens the longer side, so it leads no further out.
    if (fShiftDown)
        ShiftConstrainPoint(out);
}

void CPathCreationTracker::SetUpParentTransforms(LXPoint* point)
{
    const auto geometry = Instantiate<IGeometry>(GetParent());
    // Without a geometry both matrices stay as they are, the identity after an earlier cleanup,
    // and the points remain on the pasteboard.
    if (!geometry)
        return;

    fParentToPasteboard = geometry->GetInnerToPasteboardMatrix();
    fPasteboardToParent = fParentToPasteboard.Inverse().value_or(LXMatrix{});
    fAnchorPoint = fPasteboardToParent.Transform(fAnchorPoint);
    if (point)
        *point = fPasteboardToParent.Transform(*point);
}

UIDRef CPathCreationTracker::GetParent()
{
    IDataBase* dataBase = FrontDataBase();
    // A target from the item context comes first, for instance where an item is to be drawn inside
    // another. The current layer is what remains.
    if (fItemContext)
        if (const auto target = fItemContext->QueryTarget(fControlView))
            return {dataBase, GetUID(target)};

    const InterfacePtr<ILayoutData> layout{fControlView};
    return layout ? UIDRef{dataBase, layout->GetCurrentLayerUID()} : kInvalidUIDRef;
}

void CPathCreationTracker::CheckSmartDimensions(LXPoint& point, LXPoint& anchor, int32& snapResult,
                                                const IControlView* view)
{
    if (!SmartDimensionsWanted())
        return;
    const InterfacePtr<ISmartDimensionData> sizes{view};
    if (!sizes)
        return;

    // From an anchor at 10 a pointer at 107 makes a side of 97. A match of 100 moves the pointer
    // to 110, or to -90 if it was at -87 on the other side. The side is then marked as snapped,
    // which also changes the cursor.
    const auto match = [&](LXReal& end, LXReal& fixed, LXReal found, int32 side) {
        if (!Matches(found, std::abs(end - fixed)))
            return;
        if (fFromCenter)
            MatchFromCenter(end, fixed, found);
        else
            end = RealLess(fixed, end) ? fixed + found : fixed - found;
        snapResult |= side;
    };
    // A direction that has already snapped to something keeps its place, so lengths are matched
    // only in a free one.
    if (!(snapResult & ISnapTo::kSnappedX))
        match(point.x, anchor.x, sizes->FindWidthMatch(std::abs(point.x - anchor.x)), ISnapTo::kSnappedX);
    if (!(snapResult & ISnapTo::kSnappedY))
        match(point.y, anchor.y, sizes->FindHeightMatch(std::abs(point.y - anchor.y)), ISnapTo::kSnappedY);
}

Geometry::BoundsKind CPathCreationTracker::GetPathCreationBoundsKind()
{
    const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
    return prefs ? static_cast<Geometry::BoundsKind>(prefs->GetBoundsKind()) : Geometry::kStrokeBounds;
}

bool CPathCreationTracker::SmartDimensionsWanted() const
{
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    const auto veto = QueryPreferences<ISmartDimensionVetoPrefs>(context);
    const auto secondVeto = QueryPreferences<ISmartDimensionSecondVetoPrefs>(context);
    // Either preference is enough to switch the matching off. One that cannot be found does not
    // count as a veto.
    if ((veto && veto->Get()) || (secondVeto && secondVeto->Get()))
        return false;

    const auto utils = UtilsBoss::QueryUtils<ISmartDimensionUtils>();
    return utils && utils->IsEnabled() && (utils->MatchesWidths() || utils->MatchesHeights());
}

void CPathCreationTracker::RunParentFollowUpCommand(const UIDRef& item)
{
    const auto frame = Instantiate<IFrameData>(item);
    // An item without frame data needs no follow-up, and the method ends without an error.
    if (!frame)
        return;
    const auto parent = Instantiate<ITextFrame>({item.dataBase, frame->GetParentUID()});
    const auto target = parent ? parent->QueryStory() : nullptr;

    const auto command = CmdUtils::CreateCommand(kParentFollowUpCmdBoss);
    if (!command)
        return;
    if (const InterfacePtr<IBoolData> flag{command})
        flag->Set(false);
    if (const InterfacePtr<IUIDData> data{command})
        data->Set(GetUIDRef(target));
    CmdUtils::ProcessCommand(command);
}

void CPathCreationTracker::SelectInView(IControlView* view, const UIDRef& item, IItemSelection::Action action)
{
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    const auto selection = utils->QueryViewSelectionManager(view);
    const auto items = selection ? utils->QueryItemSelection(selection) : nullptr;
    if (!items)
        return;

    const R8Vector<ClassID> pageItems{kLayoutSelectionBoss};
    selection->DeselectAll(&pageItems);
    items->Select(UIDList{item}, action, /*options=*/0);
}

void CPathCreationTracker::SetCreationCursor()
{
    // The snap result has to be up to date, so ContinueTracking calls this after the conversion,
    // where a matched side may still have set it.
    ChangeModalCursor({fSnapResult == ISnapTo::kNotSnapped ? kCreationCursorID : kSnappedCreationCursorID});
}

// GetCells reads the grid back from this data and not from the members, so a change to rows,
// columns or gutters counts only once it has been told here.
void CPathCreationTracker::TellGrid(bool16 withInsets)
{
    const InterfacePtr<IDynamicTrackerData> data{this};
    if (!data)
        return;

    data->SetGridRows(fGridRows);
    data->SetGridColumns(fGridColumns);
    data->SetGridFrame(fGridFrame);
    // Cleared at the begin alone, so insets that the data gets later in the drag survive a grid
    // key.
    if (withInsets)
        data->SetGridInsets(kZeroRect);
    data->SetHorizontalGutter(fHSpacing);
    data->SetVerticalGutter(fVSpacing);
    data->SetGridDrawn(fGridMode != 0);
}

bool CPathCreationTracker::ChangeGrid(VirtualKey key, bool16 command)
{
    // A grid key answers true even when it changes nothing, such as the down arrow with a single
    // row. The key is then used up, and the step counts as a move.
    if (!IsGridKey(key))
        return false;

    const LXReal step = GridStep(key, command);
    switch (key) {
    case kVirtualPageDownKey:
        ChangeGutterIfAny(fHSpacing, -step);
        ChangeGutterIfAny(fVSpacing, -step);
        break;
    case kVirtualPageUpKey:
        ChangeGutterIfAny(fHSpacing, step);
        ChangeGutterIfAny(fVSpacing, step);
        break;
    case kVirtualUpArrowKey: Grow(fVSpacing, fGridRows, command, step); break;
    case kVirtualDownArrowKey: Shrink(fVSpacing, fGridRows, command, step); break;
    case kVirtualRightArrowKey: Grow(fHSpacing, fGridColumns, command, step); break;
    case kVirtualLeftArrowKey: Shrink(fHSpacing, fGridColumns, command, step); break;
    default: break;
    }
    // A step larger than the gutter takes it below 0, as from 3 by 5 to -2, and it then becomes 0.
    ClampGutter(fHSpacing);
    ClampGutter(fVSpacing);
    return true;
}

bool16 CPathCreationTracker::IsDragStarted() const
{
    const InterfacePtr<IDragStartedFlag> started{this};
    return started && started->Get();
}

void CPathCreationTracker::SetDragStarted(bool16 started)
{
    if (const InterfacePtr<IDragStartedFlag> flag{this})
        flag->Set(started);
}

LXPoint CPathCreationTracker::ConstrainToSpread(const LXPoint& point) const
{
    // The limiting is done in the spread's own coordinates, where its bounds are an upright
    // rectangle even if the spread is transformed on the pasteboard.
    LXPoint inner = fPasteboardToInner.Transform(point);
    inner.ConstrainTo(fConstraintRect);
    return fInnerToPasteboard.Transform(inner);
}

void CPathCreationTracker::TakeShownSpread()
{
    const UIDRef shown = SpreadShownIn(fControlView);
    if (const auto geometry = Instantiate<IGeometry>(shown)) {
        fInnerToPasteboard = geometry->GetInnerToPasteboardMatrix();
        fPasteboardToInner = geometry->GetPasteboardToInnerMatrix();
    }
    const auto bounds = UtilsBoss::QueryUtils<IItemBoundsUtils>();
    fSpreadRect = bounds->GetBounds(shown, {MatrixRecord::kPlainMatrix, {}});
    // The same bounds in the spread's own coordinates, which is what ConstrainToSpread compares
    // with. Both rectangles are then drawn in by 6 on every side.
    fConstraintRect = bounds->GetBounds(shown, {MatrixRecord::kInnerMatrix, {}});
    fSpreadRect.Inset(kSpreadInset, kSpreadInset);
    fConstraintRect.Inset(kSpreadInset, kSpreadInset);
}

void CPathCreationTracker::ShowPressedSpread(const UIDRef& spread, IEvent* event)
{
    const InterfacePtr<ILayoutData> layout{fControlView};
    const auto command = CmdUtils::CreateCommand(kShowSpreadCmdBoss);
    if (!layout || !command)
        return;

    if (const InterfacePtr<IUIDRefData> document{command})
        document->Set(GetUIDRef(layout->GetDocument()));
    command->SetItemList(UIDList{spread});
    CmdUtils::ProcessCommand(command);
    fSnapResult = ISnapTo::kNotSnapped;
    // The view shows another spread now, so the drag takes its start from the press again, and a
    // snap found before the change no longer holds.
    Initialize(event);
}

void CPathCreationTracker::TakeGuttersFromDocument(const ISpread* spread)
{
    const auto utils = UtilsBoss::QueryUtils<IGridPrefsUtils>();
    // Without a spread under the press the shared gutters keep their last values.
    if (!utils || !spread)
        return;

    int32 page = 0;
    // Only the index of the page is wanted.
    spread->QueryAtPoint(fAnchorPoint, &page);
    if (const auto prefs = utils->QueryGridPrefs(page, spread)) {
        fHSpacing = prefs->GetGutter(IGridPrefs::kFrameGridGutter);
        // The preferences hold one gutter for the frame grid, used both ways.
        fVSpacing = fHSpacing;
    }
}

void CPathCreationTracker::CreateItems(const UIDRef& parent, const R8Vector<LXPoint>& points,
                                       const LXPoint& end, bool moved, IEvent* event)
{
    std::optional<Cells> cells;
    if (fGridMode) {
        const GlobalErrorStatePreserver preserver;
        cells = GetCells(end, moved);
        if (!cells)
            return;
    }
    if (HasGlobalError())
        return;

    // Encloses the making of all cells, so a grid is handled as one sequence like a single item.
    const CmdUtils::SequenceContext sequence{kNullString};
    if (!cells) {
        CreateItem(parent, points, event, /*isFirst=*/true, /*isGrid=*/false);
        return;
    }
    bool isFirst = true;
    // The first cell is made without asking the limit. MoveToNext is consulted from the second on,
    // and an error ends the walk.
    do {
        CreateItem(parent, cells->Corners(), event, isFirst, /*isGrid=*/true);
        isFirst = false;
    } while (!HasGlobalError() && cells->MoveToNext());
}

void CPathCreationTracker::CreateItem(const UIDRef& parent, const R8Vector<LXPoint>& points, IEvent* event,
                                      bool isFirst, bool isGrid)
{
    IPlaceBehavior::eAfterPlace afterPlace{};
    const UIDRef item = CreatePageItem(parent, points, *event, &afterPlace);
    if (!item.IsValid())
        return;

    // Each stage runs only while there is no error. The path goes first and is carried into the
    // parent's coordinates, then the item joins the parent, and only then are its bounds set. An
    // item that failed on the way is not selected.
    if (!HasGlobalError())
        ProcessAdditionalCreationCommands(item, parent, points, afterPlace);
    if (!HasGlobalError())
        AddToHierarchy(parent, item);
    if (!HasGlobalError())
        SetBoundingBox(item, parent, points);
    if (!HasGlobalError())
        RunParentFollowUpCommand(item);
    if (HasGlobalError())
        return;

    // The first item replaces the selection and the others join it, so a whole grid ends up
    // selected. For a grid's first item the call names this class, which passes over an override
    // in a derived class; a single item goes through the override.
    if (!isFirst)
        ProcessAddToSelectionCommand(fControlView, item);
    else if (isGrid)
        CPathCreationTracker::ProcessAdditionalSelectionCommands(item);
    else
        ProcessAdditionalSelectionCommands(item);
}

std::optional<CPathCreationTracker::Cells> CPathCreationTracker::GetCells(const LXPoint& end, bool moved) const
{
    const InterfacePtr<IDynamicTrackerData> data{this};
    const auto grid = data ? data->GetGrid() : std::nullopt;
    if (!grid)
        return std::nullopt;

    Cells cells;
    // At least one row and one column, because Divide divides by both numbers and the walk ends by
    // counting up to them.
    cells.rows = std::max(grid->rows, 1);
    cells.columns = std::max(grid->columns, 1);
    LXRect area;
    if (moved) {
        area = RectBetween(fAnchorPoint, end);
    } else if (const auto clicked = GetClickArea()) {
        area = clicked->area;
        cells.limit = clicked->limit;
    } else {
        return std::nullopt;
    }
    // Insets narrow the area before it is divided: from 0 to 200 across, with 10 on the left and
    // 20 on the right, the cells share 10 to 180.
    area = {area.left + grid->insets.left, area.top + grid->insets.top, area.right - grid->insets.right,
            area.bottom - grid->insets.bottom};

    // The walk starts next to the anchor, so a drag to the left or upwards fills the grid from the
    // right or from the bottom.
    cells.Divide(area, {grid->horizontalGutter, grid->verticalGutter},
                 /*runsLeft=*/RealLess(end.x, fAnchorPoint.x), /*runsUp=*/RealLess(end.y, fAnchorPoint.y));
    return cells;
}

std::optional<CPathCreationTracker::ClickArea> CPathCreationTracker::GetClickArea() const
{
    const UIDRef shown = SpreadShownIn(fControlView);
    const auto shape = Instantiate<IShape>(shown);
    if (!shape)
        return std::nullopt;

    const InterfacePtr<ISpread> spread{shape};
    const auto source = spread ? spread->QueryGridSource() : nullptr;
    const UID sourceUID =
        source ? source->GetSourceUID(kFirstPage, IGridSource::kNoSourceOptions) : kInvalidUID;
    if (!sourceUID.IsValid()) {
        // Without a source the spread's painted bounds serve both as the area to divide and as the
        // limit.
        const LXRect painted = shape->GetPaintedBounds({}, {});
        return ClickArea{painted, painted};
    }

    const auto bounds = UtilsBoss::QueryUtils<IItemBoundsUtils>();
    LXRect area = bounds->GetBounds({shown.dataBase, sourceUID}, {});
    // Only the size of the source's object counts. Its area is moved to the anchor and may stick
    // out of the spread, whose bounds then keep further cells from beginning outside.
    area.MoveTo(fAnchorPoint);
    return ClickArea{area, bounds->GetBounds(shown, {})};
}
