/*
 * Settles the cursors that depend on keys before a tool's own. GetCursor tries the page-turning
 * view first, then Space and Command; what it doesn't settle comes back as kNoCursorID, which
 * hands the choice to the subclass. With Command down and no zoom, the pointer tool and the
 * current tool decide which selection cursor shows. SnapCursor stands apart: it prepares the
 * spread's snap for the view and reports the axes that snap.
 */
#include "tools/pointer/CToolCursorProvider.h"

#include "platform/host/Events.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/Panorama.h"
#include "platform/host/documents/Presentations.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/tracking/Snapping.h"
#include "platform/host/tracking/ToolCursors.h"
#include "platform/host/tracking/Tools.h"

namespace {

using KeyState = ICursorMgr::eCursorModifierState;

constexpr LXReal kSmallestZoom = 0.05;
constexpr LXReal kLargestZoom = 40;

bool FrontViewTurnsPages(const ILayoutUtils* layout)
{
    const auto front = layout->QueryFrontView();
    return front && layout->TestViewMode(QueryEnclosing<IDocumentPresentation>(front));
}

// The limit cursor depends on the direction: at 40, zooming in shows it, while zooming out still
// shows the zoom-out cursor. The tolerance lets a zoom that rounding left just above 0.05 or just
// below 40 count as the limit.
CursorID ZoomCursor(LXReal zoom, bool zoomsOut)
{
    if (zoomsOut)
        return zoom <= kSmallestZoom + kRealTolerance ? kZoomLimitCursorID : kZoomOutCursorID;
    return zoom >= kLargestZoom - kRealTolerance ? kZoomLimitCursorID : kZoomInCursorID;
}

bool Declines(const ITool* tool, KeyState keys)
{
    const InterfacePtr<IToolModifierTest> test{tool};
    if (!test)
        return false;

    // Command is set without a look at the keys, because GetCursor comes here only with Command
    // down. With Shift as well, the tool is asked about the two together.
    Modifiers modifiers = kCommandModifier;
    if (keys & ICursorMgr::kOptionKeyState)
        modifiers |= kOptionModifier;
    if (keys & ICursorMgr::kShiftKeyState)
        modifiers |= kShiftModifier;
    if (keys & ICursorMgr::kControlKeyState)
        modifiers |= kControlModifier;
    return !test->AcceptsModifiers(modifiers);
}

void MakeSnapOfView(ISnapTo* snap, IControlView* view)
{
    const InterfacePtr<ILayoutData> layout{view};
    // The layout and the snap refer to each other, so both are set, and only when the layout has
    // another snap.
    if (!layout || layout->GetSnapTo() == snap)
        return;

    layout->SetSnapTo(snap);
    snap->SetControlView(view);
}

} // namespace

CursorSpec CToolCursorProvider::GetCursor(IControlView* view, POINT globalPoint, KeyState keys)
{
    const auto layout = UtilsBoss::QueryUtils<ILayoutUtils>();
    // In this mode Shift alone decides; Command and Space change nothing.
    if (FrontViewTurnsPages(layout))
        return {keys & ICursorMgr::kShiftKeyState ? kPreviousPageCursorID : kNextPageCursorID};

    const bool spaceIsDown = keys & ICursorMgr::kSpaceKeyState;
    const bool optionIsDown = keys & ICursorMgr::kOptionKeyState;
    if (!(keys & ICursorMgr::kCommandKeyState))
        return {spaceIsDown ? kHandCursorID : kNoCursorID};

    if (spaceIsDown) {
        // With no front panorama there is no zoom to test, and Command with Space goes on to the
        // selection cursors.
        if (InterfacePtr<IPanorama> panorama{layout->QueryFrontPanoramaView()})
            return {ZoomCursor(panorama->GetXScaleFactor(IPanorama::kRawScale), optionIsDown)};
    }

    const auto currentTool = UtilsBoss::QueryUtils<IToolUtils>()->QueryCurrentTool();
    const auto pointerTool = QueryPointerTool();
    if (Declines(pointerTool, keys))
        return {kNoCursorID};
    if (GetClass(currentTool) == kSelectionToolBoss || GetClass(pointerTool) == kSelectionToolBoss)
        return GetSelectionCursor(view, globalPoint, keys);
    // Option brings up the group cursor wherever the pointer is.
    return optionIsDown ? CursorSpec{kGroupSelectionCursorID}
                        : GetDirectSelectionCursor(view, globalPoint, keys);
}

bool16 CToolCursorProvider::HasLockedState()
{
    return !IsSpaceKeyPressed();
}

int32 CToolCursorProvider::SnapCursor(POINT globalPoint, KeyState keys, IControlView* view, int32 snapTargets)
{
    constexpr KeyState kKeysOfOtherTools =
        ICursorMgr::kCommandKeyState | ICursorMgr::kOptionKeyState | ICursorMgr::kSpaceKeyState;
    if (!view || IsMouseButtonDown() || !GetExecutionContextSession()->QueryApplication()->IsInForeground() ||
        (keys & kKeysOfOtherTools))
        return ISnapTo::kNotSnapped;

    // SnapPoint gets this local point; the caller learns only the axes.
    LXPoint point = UtilsBoss::QueryUtils<ILayoutUtils>()->GlobalToPasteboard(globalPoint, view);
    const InterfacePtr<ISpreadSnapSource> source{
        UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point)};
    const auto snap = source ? source->QuerySnapTo() : nullptr;
    if (!snap)
        return ISnapTo::kNotSnapped;

    MakeSnapOfView(snap, view);
    snap->EnableSnap(true);
    snap->SetSnapTargets(view, snapTargets);
    return snap->SnapPoint(view, point, ISnapTo::kNoSnapOptions, ISnapTo::kBothAxes);
}
