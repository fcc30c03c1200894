/*
 * Prepares and steers a drag that transforms the selected items, or gives the press to a different
 * tracker. DoBeginTracking looks at the selection and the modifier keys, and returns false once
 * HandOff has begun another tracker, true when this one goes on. ContinueTracking treats a change
 * of modifier keys like a move and then picks the cursor; EndTracking turns a press without a drag
 * into a new reference point. GetItemsToTransform gathers the selected items and points once and
 * keeps them in members, and fTransformable carries the verdict of the press through to the
 * release.
 */
#include "tools/editing/CTransformTracker.h"

#include "platform/host/Preferences.h"
#include "platform/host/Scrap.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/LiveRedraw.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "platform/host/tracking/Tools.h"

namespace {

InterfacePtr<IReferencePointSuite> QueryReferencePointSuite(ISelectionManager* selection)
{
    return QuerySelectionInterface<IReferencePointSuite>(selection);
}

InterfacePtr<IReferencePointUtils> ReferencePointUtils()
{
    return UtilsBoss::QueryUtils<IReferencePointUtils>();
}

} // namespace

CTransformTracker::CTransformTracker(ILXUnknown* boss) : CLayoutTracker(boss) {}

CTransformTracker::~CTransformTracker()
{
    // Written out, the order of release does not hang on the order in which the members are
    // declared: the commands go before the sequence.
    fTransformCommand = nullptr;
    fDuplicateCommand = nullptr;
    fCommandSequence.reset();
}

void CTransformTracker::Initialize(IEvent* event)
{
    CLayoutTracker::Initialize(event);
}

bool16 CTransformTracker::BeginTracking(IEvent* event)
{
    // The drag begins with no snap targets; SnapPressToTarget asks for the reference points later,
    // when a click ends.
    if (fSnapTo)
        fSnapTo->SetSnapTargets(fControlView, ISnapTo::kNoSnapTargets);
    return CLayoutTracker::BeginTracking(event);
}

bool16 CTransformTracker::DoBeginTracking(IEvent* event)
{
    ReadTransformPreferences();
    const auto selection = QueryViewSelection(fControlView);

    fTransformable = IsTransformable(selection);
    const bool16 pointMode = IsPointMode(selection);
    // Called before the test below because it also fills the member lists, which are then there
    // even if this tracker goes on with an untransformable selection. In point mode the type
    // filter is left out, as the point selection narrows the list instead.
    UIDList items = GetItemsToTransform(/*filter=*/!pointMode);
    if (!fTransformable)
        return HandOffOrTrackItself(kUntransformableTrackerKind, event);

    if (pointMode) {
        fTransformable = !items.empty();
        // Past this block the list is not empty in point mode: it is either narrowed to the items
        // with chosen points or, when none was left, put back whole.
        if (fTransformable && !FilterByPointSelection(items, selection))
            SelectItemsToTransform_();
        if (!fTransformable)
            return HandOffOrTrackItself(kUntransformableTrackerKind, event);
    }

    // Read once, so that the test for the press and the choice of tracker see the same state of
    // the key.
    const bool16 option = IsOptionAltKeyPressed();
    // A press for the reference point comes before the test for locked items, which is then
    // skipped even if no tracker takes the press.
    if (IsReferencePointPress(option)) {
        if (HandOff(QueryReferencePointTracker(selection, option), event))
            return false;
    } else if (AreItemsAllLocked(items)) {
        // Locked items do not stop a drag that duplicates: it goes on here with fMustDuplicate
        // set. Without duplication the press goes to the tracker for locked objects, if there is
        // one.
        if (IsDuplicating())
            fMustDuplicate = true;
        else if (HandOff(kLockedObjectTrackerKind, event))
            return false;
    }

    ReadReferencePoint();
    return true;
}

/// When the registry has no tracker of the kind, this one tracks what there is, with no more questions.
bool16 CTransformTracker::HandOffOrTrackItself(ClassID kind, IEvent* event)
{
    if (HandOff(kind, event))
        return false;

    ReadReferencePoint();
    return true;
}

void CTransformTracker::ReadTransformPreferences()
{
    // Without preferences the values are the same as for coordinates of kind 0 and a bounds kind
    // of 0.
    fPrefsFirstIsZero = true;
    fPrefsSecondValue = 0;
    if (const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>()) {
        fPrefsFirstIsZero = prefs->GetCoordinates().kind == 0;
        fPrefsSecondValue = prefs->GetBoundsKind();
    }
}

/// Whether the selection has items, none of which refuses to be transformed.
bool16 CTransformTracker::IsTransformable(ISelectionManager* selection) const
{
    const auto suite = QuerySelectionInterface<ILayoutSelectionSuite>(selection);
    if (!selection || !suite)
        return false;

    const UIDList items = suite->GetItemList(this, ILayoutSelectionSuite::kOutermostItems, kInvalidInterfaceID);
    const auto utils = UtilsBoss::QueryUtils<IPageItemUtils>();
    // One item that refuses is enough: of five items with one refusing, the answer is false. An
    // empty list skips the loop and gives false at the end.
    for (int32 index = items.Length() - 1; index >= 0; --index) {
        if (utils->PreventsTransform(items.GetRef(index)))
            return false;
    }
    return !items.empty();
}

bool16 CTransformTracker::IsPointMode(ISelectionManager* selection) const
{
    const auto points = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryPathPointSelection(selection);
    // A path selection without a chosen point does not count, so such items are transformed whole.
    return points && points->IsPointSelection() && !points->IsEmpty();
}

bool CTransformTracker::FilterByPointSelection(UIDList& items, ISelectionManager* selection) const
{
    const auto points = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryPathPointSelection(selection);
    const UIDList all = items;
    UtilsBoss::QueryUtils<IHandleShapeUtils>()->FilterByPointSelection(items, points);
    if (!items.empty())
        return true;

    // The filter works on the caller's list in place, so the full list is put back before
    // reporting that nothing was left.
    items = all;
    return false;
}

bool16 CTransformTracker::IsReferencePointPress(bool16 option)
{
    const InterfacePtr<ILayoutData> layout{fControlView};
    const auto utils = ReferencePointUtils();
    if (!HasReferencePoint() || !layout || !utils || !utils->IsReferencePointActive(layout))
        return false;
    // With Option/Alt the press counts wherever it falls, provided the reference point is active.
    return utils->HitReferencePoint(layout, fStartPoint) || option;
}

InterfacePtr<ITracker> CTransformTracker::QueryReferencePointTracker(ISelectionManager* selection,
                                                                     bool16 option)
{
    const auto registry = QuerySessionService<ITrackerRegistry>();
    const auto suite = QueryReferencePointSuite(selection);
    // Where the reference point cannot be set, the press goes to the tracker for locked objects
    // instead.
    if (!selection || !suite || !suite->CanSetReferencePoint(fControlView))
        return registry->QueryTracker(kLayoutViewBoss, kLockedObjectTrackerKind);

    auto tracker = registry->QueryTracker(kLayoutViewBoss, kReferencePointTrackerKind);
    if (const InterfacePtr<IReferencePointTracker> reference{tracker}; reference && option)
        reference->SetOptionDialogID(GetOptionDlgID());
    return tracker;
}

void CTransformTracker::ReadReferencePoint()
{
    const InterfacePtr<ILayoutData> layout{fControlView};
    const auto utils = ReferencePointUtils();
    if (!HasReferencePoint() || !layout || !utils)
        return;

    fReferencePoint = utils->GetReferencePoint(layout);
    const auto selection = QueryViewSelection(fControlView);
    // Without a selection or its suite the point has still been read, and the position keeps its
    // former value.
    if (const auto suite = selection ? QueryReferencePointSuite(selection) : nullptr)
        fReferencePointPosition = suite->GetPosition(fControlView);
}

bool CTransformTracker::HandOff(ClassID kind, IEvent* event)
{
    return HandOff(QuerySessionService<ITrackerRegistry>()->QueryTracker(kLayoutViewBoss, kind), event);
}

// False means that no tracker was given and nothing was changed, so the caller can go on by
// itself. After true, the other tracker owns the drag and the caller has to return false.
bool CTransformTracker::HandOff(InterfacePtr<ITracker> tracker, IEvent* event)
{
    if (!tracker)
        return false;

    tracker->SetupTracker(fControlView, fSnapTo, /*context=*/nullptr);
    // The new tracker is to find the cursor, and the busy cursor's state, as they were before this one began.
    if (fModalCursor)
        ReleaseModalCursor();
    BeginDrag(std::move(tracker), event);
    return true;
}

void CTransformTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    const bool16 commandChanged = IsCommandKeyPressed() != fCommandKeyDown;
    if (commandChanged)
        fCommandKeyDown = IsCommandKeyPressed();

    bool16 counts = moved || commandChanged;
    // A change of key counts as a move, so pressing Option/Alt with the pointer at rest still
    // updates the drag.
    if (IsOptionAltKeyPressed() != fOptionKeyDown) {
        fOptionKeyDown = IsOptionAltKeyPressed();
        counts = true;
    }
    CLayoutTracker::ContinueTracking(point, counts);
    // Comes after the base class, so that the cursor follows the drag and snap state which that
    // call leaves.
    AdjustModalCursor_();
}

void CTransformTracker::AdjustModalCursor_()
{
    const bool snapped = fSnapResult != ISnapTo::kNotSnapped;
    CursorID wanted = kNoCursorID;
    // While the hold timer flag is set, the cursor depends on whether a duplicate has been made,
    // not on the key. Without one, no cursor is wanted and the present one stays.
    if (GetTimerFlags() & kHoldTimerFlag) {
        if (HasDuplicated())
            wanted = snapped ? kMoveCopySnappedCursorID : kMoveCopyCursorID;
    } else if (IsDragStarted()) {
        if (IsDuplicating())
            wanted = snapped ? kMoveCopySnappedCursorID : kMoveCopyCursorID;
        else
            wanted = snapped ? kMoveSnappedCursorID : kMoveCursorID;
    }
    // Comparing first avoids setting the same cursor again at each move. A snapped drag with
    // duplication, for instance, changes to kMoveCopySnappedCursorID once.
    if (wanted != kNoCursorID && QueryApplicationService<ICursorMgr>()->GetCurrentCursorID() != wanted)
        ChangeModalCursor({wanted});
}

bool16 CTransformTracker::IsDuplicating()
{
    // The key is read at the time of the call, so the answer can change in the middle of a drag.
    if (!IsOptionAltKeyPressed())
        return false;
    const auto scrap = QuerySelectionInterface<IScrapSuite>(/*selection=*/nullptr);
    return scrap && scrap->CanDuplicate();
}

bool16 CTransformTracker::EndTracking(IEvent* event)
{
    if (fTransformable && !IsDragStarted())
        SetReferencePointAtPress();
    return CLayoutTracker::EndTracking(event);
}

/// A click sets the reference point where it is, or where it snaps to.
void CTransformTracker::SetReferencePointAtPress()
{
    // Has to run before fStartPoint is used below, because the snap can move that point onto its
    // target.
    const IReferencePointData::ReferencePointPosition position = SnapPressToTarget();

    const auto suite = QueryReferencePointSuite(/*selection=*/nullptr);
    const bool16 allowed = suite && suite->CanSetReferencePoint(fControlView);
    const auto tool = QueryPointerTool();
    const InterfacePtr<ILayoutData> layout{fControlView};
    const auto utils = ReferencePointUtils();
    // With the selection tool, a click leaves the reference point where it was.
    if (!allowed || !tool || tool->IsSelectionTool() || !layout || !utils)
        return;

    // The present state is read and passed back, so that the call changes the point and its
    // position but not the state.
    IReferencePointUtils::ReferencePointState state;
    utils->GetReferencePointState(layout, state);
    utils->SetReferencePoint(layout, position, fStartPoint, state);
}

IReferencePointData::ReferencePointPosition CTransformTracker::SnapPressToTarget()
{
    if (!fSnapTo)
        return IReferencePointData::kNoPosition;

    fSnapTo->EnableSnap(true);
    // The targets are set to none first, so that the press snaps to reference points and not to
    // targets set before.
    fSnapTo->SetSnapTargets(fControlView, ISnapTo::kNoSnapTargets);
    fSnapTo->SetSnapTargets(fControlView, ISnapTo::kReferencePointSnapTargets);
    fSnapResult = fSnapTo->SnapPoint(fControlView, fStartPoint, ISnapTo::kNoSnapOptions, ISnapTo::kBothAxes);
    const int32 target = fSnapTo->GetSnappedTarget();
    // With no target hit, the click still sets the reference point, but with no named position.
    if (target == ISnapTo::kNoTarget)
        return IReferencePointData::kNoPosition;
    return UtilsBoss::QueryUtils<ISnapTargetUtils>()->GetReferencePointPosition(target);
}

void CTransformTracker::AbortTracking(IEvent* event)
{
    fCommandSequence.reset();
    CLayoutTracker::AbortTracking(event);
}

UIDList CTransformTracker::GetItemsToTransform(bool16 filter)
{
    // The selection is read on the first call and kept, so later changes to it do not show in the
    // lists.
    if (!fItemsCollected) {
        const auto selection = QueryViewSelection(fControlView);
        if (const auto suite = QuerySelectionInterface<ILayoutSelectionSuite>(selection); selection && suite)
            fSelectedItems =
                suite->GetItemList(this, ILayoutSelectionSuite::kSelectedItems, kInvalidInterfaceID);
        fItemsToTransform = fSelectedItems;

        const auto points = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryPathPointSelection(selection);
        fSelectedPoints.clear();
        // Keeps fSelectedPoints in step with fSelectedItems, one entry at the same index. Three
        // items without a point selection give three empty entries, not an empty list.
        for (int32 index = 0; index < fSelectedItems.Length(); ++index)
            fSelectedPoints.push_back(points ? points->GetSelectedPoints(fSelectedItems.GetRef(index))
                                             : R8Vector<PointSelector>{});
        fPointsToTransform = fSelectedPoints;
        fItemsCollected = true;
    }

    // The filter works on a copy, so a filtered call does not shorten what a later unfiltered one
    // returns.
    UIDList items = fItemsToTransform;
    if (filter)
        UtilsBoss::QueryUtils<IItemListUtils>()->FilterItems(items);
    return items;
}
