/*
 * Turns a press into either a move drag or the base class's own tracking. BeginTracking hit-tests
 * the press on the pasteboard; a hit item yields a move tracker, which takes the drag over, and
 * when no tracker comes of it the base class goes on. The move tracker is made through the
 * overridden CreateMoveTracker, which also brings the selection up to date.
 */
#include "sample/editing/SelectionTracker.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Tools.h"
#include "sample/layout/Layout.h"
#include "standin/host/Session.h"
#include "standin/host/tracking/Tracking.h"

using namespace standin;

namespace sample {

bool16 SelectionTracker::BeginTracking(IEvent* event)
{
    const LXPoint point =
        UtilsBoss::QueryUtils<ILayoutUtils>()->GlobalToPasteboard(event->GetGlobalPoint(), fControlView);
    const InterfacePtr<IPageItemHitTest> hitTest{fControlView};
    const auto item = hitTest ? hitTest->QueryItemAt(point, kSelectionHitTestBoss, kPageItemMarkerIID,
                                                     IPageItemHitTest::kUsualTolerance)
                              : nullptr;
    if (item) {
        const auto suite = QueryViewSelectionInterface<ILayoutSelectionSuite>(fControlView);
        auto tracker = event->CmdKeyDown() ? SelectThrough(event, point, suite, /*flags=*/0) : nullptr;
        // SelectThrough may answer null even with Command down; the press then counts as a plain
        // one on the item that was hit.
        if (!tracker)
            tracker = CreateMoveTracker(item, point, /*flags=*/0, !IsDifferentSelection(item, suite), nullptr);
        if (tracker) {
            // The tracker is moved into the drag, so it must not be used after this call.
            BeginDrag(std::move(tracker), event);
            return false;
        }
    }
    return CSelectionTracker::BeginTracking(event);
}

InterfacePtr<ITracker> SelectionTracker::CreateMoveTracker(ILXUnknown* item, const LXPoint& point, int32 flags,
                                                           bool16 alreadySelected, const UIDList* extraItems)
{
    auto tracker = CSelectionTracker::CreateMoveTracker(item, point, flags, alreadySelected, extraItems);
    // The tracker comes first, so that a failure to make one leaves the selection as it was. An
    // item already selected skips the replacement: with A and B selected, a press on A still drags
    // both.
    if (tracker && !alreadySelected) {
        const auto selection =
            UtilsBoss::QueryUtils<ISelectionUtils>()->QueryItemSelection(QueryViewSelection(fControlView));
        if (selection)
            selection->Select(UIDList{GetUIDRef(item)},
                              static_cast<IItemSelection::Action>(GetItemSelectAction(IsShiftKeyPressed(), 0)));
    }
    return tracker;
}

int32 SelectionTracker::GetMarqueeSelectAction(bool16 shift, int32)
{
    return shift ? IItemSelection::kAdd : IItemSelection::kReplace;
}

int32 SelectionTracker::GetItemSelectAction(bool16 shift, int32)
{
    return shift ? IItemSelection::kAdd : IItemSelection::kReplace;
}

void DefineSelectionTracker()
{
    DefineBoss(kSelectionTrackerBoss).Like(kTrackerBoss).With<SelectionTracker>();
    The<Tracking>().Register(kLayoutViewBoss, kSelectionToolBoss, kSelectionTrackerBoss);
}

} // namespace sample
