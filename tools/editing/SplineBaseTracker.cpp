#include "tools/editing/SplineBaseTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/tracking/Sprite.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sprites/feedback/CSprite.h"
#include "tools/editing/ShiftConstraint.h"

namespace {

/// How far a dragged point keeps from the edges of the spread.
constexpr LXReal kPasteboardInset = 6;
/// Room for the one point that the command is given.
constexpr int32 kCommandPathRoom = 8;

} // namespace

SplineBaseTracker::SplineBaseTracker(ILXUnknown* boss) : CTracker(boss) {}

SplineBaseTracker::SplineBaseTracker(const SplineBaseTracker& other)
    : CTracker(other),
      fStartGlobalPoint(other.fStartGlobalPoint),
      fAnchorPoint(other.fAnchorPoint),
      fPasteboardBounds(other.fPasteboardBounds),
      fShiftKeyDown(other.fShiftKeyDown),
      fSplineTracking(other.fSplineTracking),
      fConstrainToPasteboard(other.fConstrainToPasteboard),
      fAnchorType(other.fAnchorType),
      fModifyPointFlag(other.fModifyPointFlag),
      fCommand(other.fCommand),
      fCommitWithoutDrag(other.fCommitWithoutDrag),
      fItemRef(other.fItemRef)
{
}

SplineBaseTracker& SplineBaseTracker::operator=(const SplineBaseTracker& other)
{
    if (this == &other)
        return *this;
    CTracker::operator=(other);
    fStartGlobalPoint = other.fStartGlobalPoint;
    fAnchorPoint = other.fAnchorPoint;
    fPasteboardBounds = other.fPasteboardBounds;
    fShiftKeyDown = other.fShiftKeyDown;
    fSplineTracking = other.fSplineTracking;
    fConstrainToPasteboard = other.fConstrainToPasteboard;
    fAnchorType = other.fAnchorType;
    fModifyPointFlag = other.fModifyPointFlag;
    fCommand = other.fCommand;
    fCommitWithoutDrag = other.fCommitWithoutDrag;
    fItemRef = other.fItemRef;
    return *this;
}

SplineBaseTracker::~SplineBaseTracker()
{
    if (fCommandSequence)
        CmdUtils::AbortCommandSequence(std::exchange(fCommandSequence, nullptr));
}

bool16 SplineBaseTracker::BeginTracking(IEvent* event)
{
    if (IsItemLocked(fItemRef)) {
        LockedObjectTracker(event);
        return false;
    }

    DeactivatePageItem();
    EnableSnapTo();
    if (!CTracker::BeginTracking(event))
        return false;

    DeselectAllButPageItems();
    fPasteboardBounds = GetPasteboardBounds();
    fAnchorPoint = fCurrentPoint;
    if (!fPasteboardBounds.IsEmpty())
        fAnchorPoint.ConstrainTo(fPasteboardBounds);
    fShiftKeyDown = IsShiftKeyPressed();
    fStartGlobalPoint = PasteboardToGlobal(fCurrentPoint);
    fCommandSequence = CmdUtils::BeginAbortableCmdSeq();
    UpdateModalCursor();
    AdjustModalCursor(kMoveCursorID);
    return true;
}

void SplineBaseTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    if (!moved && IsShiftKeyPressed() == fShiftKeyDown)
        return;

    LXPoint constrained = point;
    ConvertToShiftConstrained(constrained);
    if (IsSplineTracking(constrained))
        HandleMove(constrained);
}

bool16 SplineBaseTracker::IsSplineTracking(const LXPoint& point)
{
    if (fSplineTracking)
        return true;

    fConstrainToPasteboard = ConstrainAnchor();
    const LXPoint global = PasteboardToGlobal(point);
    if (std::abs(global.x - fStartGlobalPoint.x) <= kGlobalDragThreshold &&
        std::abs(global.y - fStartGlobalPoint.y) <= kGlobalDragThreshold)
        return false;
    fSplineTracking = true;
    return true;
}

bool16 SplineBaseTracker::ConstrainAnchor()
{
    const InterfacePtr<IPathPointCmdData> indexes{fCommand};
    const auto centers = UtilsBoss::QueryUtils<ICenterHandleUtils>();
    if (!indexes || !centers)
        return fConstrainToPasteboard;

    const int32 point = GetClass(fCommand) == kSetPathCmdBoss ? PointSelector::kNone : indexes->GetPointIndex();
    const PointSelector anchor{indexes->GetPathIndex(), point, kAnchorPoint, kInvalidClass};
    return !centers->IsPointOutsideBounds(fItemRef, anchor, fPasteboardBounds);
}

void SplineBaseTracker::HandleMove(const LXPoint& point)
{
    NonMarkingRVXGraphicsContext context{fControlView};
    const InterfacePtr<ISprite> sprite{this};
    if (sprite)
        sprite->Erase(&context, point, CSprite::kSpreadFromViewFlag, nullptr);
    EditSpritePath(point);
    if (sprite)
        sprite->Show(&context, point, CSprite::kNoFlags, nullptr);
}

void SplineBaseTracker::EditSpritePath(const LXPoint& point)
{
    const InterfacePtr<IDraggedPoint> dragged{this};
    const InterfacePtr<IPathGeometry> paths{this};
    if (!dragged || !paths)
        return;
    const PointSelector& selected = dragged->Get();
    if (!HasPoint(paths, selected.path, selected.point))
        return;

    LXPathPoint edited = paths->GetPoint(selected.path, selected.point);
    const bool isDirectionPoint = selected.kind != kAnchorPoint;
    if (IsSpaceKeyPressed() && isDirectionPoint) {
        LXPoint anchor = edited.anchor - (edited.GetPoint(selected.kind) - point);
        if (fConstrainToPasteboard)
            ConvertToPasteboardConstrained(anchor);
        edited.ModifyPoint(kAnchorPoint, anchor, fModifyPointFlag);
    } else {
        edited.ModifyAnchorType(IsOptionAltKeyPressed() && isDirectionPoint ? kCornerPoint : fAnchorType);
        edited.ModifyPoint(selected.kind, point, fModifyPointFlag);
    }
    paths->SetPoint(selected.path, selected.point, edited);
    NotifyContinueTracking(edited.left, edited.right, IDynamicTrackerData::kDefaultEffect);
}

void SplineBaseTracker::ConvertToPasteboardConstrained(LXPoint& point)
{
    if (!fPasteboardBounds.IsEmpty())
        point.ConstrainTo(fPasteboardBounds);
    ConvertToShiftConstrained(point);
}

void SplineBaseTracker::ConvertToShiftConstrained(LXPoint& point)
{
    fShiftKeyDown = IsShiftKeyPressed();
    if (fShiftKeyDown)
        ShiftConstrainPoint(fAnchorPoint, point);
}

bool16 SplineBaseTracker::EndTracking(IEvent* event)
{
    LXPoint point = fCurrentPoint;
    if (fCommandSequence) {
        if (fCommand)
            CommitDraggedPoint(point);
        CmdUtils::EndCommandSequence(std::exchange(fCommandSequence, nullptr));
    }
    DestroySpritePath();
    NotifyEndTracking(point, point, IDynamicTrackerData::kDefaultEffect);
    return CTracker::EndTracking(event);
}

/// Takes the release's last step, and processes fCommand with the dragged point when the point was dragged, or
/// when it is to be committed without a drag. Then lets go of the command.
void SplineBaseTracker::CommitDraggedPoint(LXPoint& point)
{
    ConvertToShiftConstrained(point);
    bool apply = fCommitWithoutDrag;
    if (IsSplineTracking(point)) {
        EditSpritePath(point);
        apply = true;
    }

    const InterfacePtr<IPathGeometry> edited{fCommand};
    const InterfacePtr<IPathGeometry> paths{this};
    const InterfacePtr<IDraggedPoint> dragged{this};
    if (apply && edited && dragged && HasPoint(paths, 0, dragged->Get().point)) {
        edited->AddPath(kCommandPathRoom);
        edited->AppendPoint(0, paths->GetPoint(0, dragged->Get().point));
        CmdUtils::ProcessCommand(fCommand);
    }
    fCommand = nullptr;
}

void SplineBaseTracker::AbortTracking(IEvent* event)
{
    DestroySpritePath();
    NotifyEndTracking(fCurrentPoint, fCurrentPoint, IDynamicTrackerData::kDefaultEffect);
    if (fCommandSequence)
        CmdUtils::AbortCommandSequence(std::exchange(fCommandSequence, nullptr));
    fCommand = nullptr;
    CTracker::AbortTracking(event);
}

LXPoint SplineBaseTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    const LXPoint scrolled = CTracker::AutoScroll(delta, point);
    NonMarkingRVXGraphicsContext context{fControlView};
    if (const InterfacePtr<ISprite> sprite{this}) {
        sprite->InvalidateBBox();
        sprite->Scroll(&context, scrolled, CSprite::kSpreadFromViewFlag, nullptr);
    }
    return scrolled;
}

LXRect SplineBaseTracker::GetPasteboardBounds()
{
    const auto spread = Instantiate<IItemGeometry>(SpreadShownIn(fControlView));
    if (!spread)
        return kEmptyRect;
    LXRect bounds = UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(spread), {});
    bounds.Inset(kPasteboardInset, kPasteboardInset);
    return bounds;
}

void SplineBaseTracker::CreateSpritePath(const LXPoint& point)
{
    NonMarkingRVXGraphicsContext context{fControlView};
    if (const InterfacePtr<ISprite> sprite{this}) {
        sprite->CreateSprite(&context, nullptr, point, /*drawHandles=*/false);
        sprite->Show(&context, point, CSprite::kNoFlags, nullptr);
    }
}

void SplineBaseTracker::DestroySpritePath()
{
    NonMarkingRVXGraphicsContext context{fControlView};
    if (const InterfacePtr<ISprite> sprite{this}) {
        sprite->Hide(&context, /*keep=*/false, nullptr);
        sprite->DestroySprite(&context);
    }
}

void SplineBaseTracker::EnableSnapTo()
{
    if (!fSnapTo)
        return;
    fSnapTo->EnableSnap(true);
    fSnapTo->SetSnapTargets(fControlView, ISnapTo::kAllSnapTargets);
}

CTracker::TrackingEffect SplineBaseTracker::GetTrackingEffect(IDynamicTrackerData::TrackingState state)
{
    switch (state) {
    case IDynamicTrackerData::kBeginning: return IDynamicTrackerData::kPositionEffect;
    case IDynamicTrackerData::kContinuing: return IDynamicTrackerData::kReshapeEffect;
    default: return IDynamicTrackerData::kNoEffect;
    }
}

void SplineBaseTracker::AdjustModalCursor(CursorID cursor)
{
    if (QueryApplicationService<ICursorMgr>()->GetCurrentCursorID() != cursor)
        ChangeModalCursor({cursor});
}

void SplineBaseTracker::LockedObjectTracker(IEvent* event)
{
    const auto registry = QuerySessionService<ITrackerRegistry>();
    auto tracker = registry ? registry->QueryTracker(kLayoutViewBoss, kLockedObjectTrackerKind) : nullptr;
    if (!tracker)
        return;
    tracker->SetupTracker(fControlView, nullptr, nullptr);
    BeginDrag(std::move(tracker), event);
}

void SplineBaseTracker::ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point)
{
    ::ShiftConstrainPoint(anchor, point);
}
