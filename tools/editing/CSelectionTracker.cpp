/*
 * Runs a rubber-band selection drag on a layout view, and finds the next item in a pile for
 * select-through. BeginTracking fixes the anchor; HandleContinueTracking turns later pointer
 * positions into points for AutoScroll or ContinueTracking, which redraw the marquee; EndTracking
 * removes it and hands fSelectRect to the item selection. fSelectRect and fRectDrawn tie these
 * steps together: the drawing is XOR, so the rectangle to erase has to be the one drawn last.
 * SelectThrough is a separate path that gathers hits, picks one with NextInStack and returns a
 * move tracker that is set up but not begun.
 */
#include "tools/editing/CSelectionTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/Edition.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Tools.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

/// In pasteboard units: how far the pointer must go before the marquee shows.
constexpr LXReal kMarqueeThreshold = 3.00000001;

/// Whether the item lies inside another page item, as a picture lies in its frame.
bool IsInsidePageItem(const ILXUnknown* item)
{
    const InterfacePtr<IHierarchy> hierarchy{item};
    return hierarchy && HasInterface(hierarchy->QueryParent(), kPageItemMarkerIID);
}

/// The outermost selected items, but those inside page items.
UIDList OutermostSelectedItems(const ITracker* asker, const ILayoutSelectionSuite* suite)
{
    UIDList selected = suite->GetItemList(asker, ILayoutSelectionSuite::kOutermostItems, kInvalidInterfaceID);
    // Runs from the end, so that erasing an entry does not shift those still to be looked at.
    for (int32 i = selected.Length() - 1; i >= 0; --i) {
        if (IsInsidePageItem(Instantiate<ILXUnknown>(selected.GetRef(i))))
            selected.erase(selected.begin() + i);
    }
    return selected;
}

/// Where the next item to select lies in the stack of hits, bottom first: next below the nearest selected item,
/// or backward next above it, going round at either end. When any of the selection is not among the hits,
/// forward finds nothing; backward passes over those, or takes the bottom hit if all are. Nothing is found when
/// nothing is left selected.
std::optional<int32> NextInStack(const UIDList& hits, const UIDList& selected, bool16 backward)
{
    // The nearest selected item: the lowest in the stack forward, the highest backward.
    std::optional<int32> index;
    // With hits A, B, C, D at 0 to 3 and B and D selected, forward starts from 1 and gives A at 0;
    // backward starts from 3, the top, and goes round to A at 0.
    for (int32 i = selected.Length() - 1; i >= 0; --i) {
        const int32 found = hits.Location(selected[i]);
        index = !index ? found : backward ? std::max(*index, found) : std::min(*index, found);
    }
    if (!index)
        return std::nullopt;

    const int32 count = hits.Length();
    if (!backward && *index > 0)
        return *index - 1;
    if (!backward && *index == 0)
        return count - 1;
    if (backward && *index < count - 1)
        return *index + 1;
    if (backward && *index == count - 1)
        return 0;
    // Reached going forward with a position below 0, which comes from a selected item that is no
    // hit: as the minimum it wins over the valid positions.
    return std::nullopt;
}

/// The move tracker for the item: the special one for a text frame that stands in text, else that of the item's
/// class, else that of the chosen pointer tool.
InterfacePtr<ITracker> QueryRegisteredMoveTracker(ITrackerRegistry* registry, const ILXUnknown* item)
{
    // A later lookup runs when the ones before it left the tracker null. The result can still be
    // null at the end, which CreateMoveTracker checks.
    const auto pageItems = UtilsBoss::QueryUtils<IPageItemUtils>();
    InterfacePtr<ITracker> tracker;
    if (pageItems && pageItems->IsSpecialTextItem(GetUIDRef(item)))
        tracker = registry->QueryTracker(kSpecialMoveClass, kSpecialMoveTrackerKind);
    if (!tracker)
        tracker = registry->QueryTracker(GetClass(item), kMoveTrackerKind);
    if (!tracker) {
        if (const auto tool = QueryPointerTool())
            tracker = registry->QueryTracker(GetClass(tool), kMoveTrackerKind);
    }
    return tracker;
}

/// The geometry of the spread that the view shows; null without one.
InterfacePtr<IItemGeometry> QueryShownSpread(const IControlView* view)
{
    return Instantiate<IItemGeometry>(SpreadShownIn(view));
}

} // namespace

CSelectionTracker::CSelectionTracker(ILXUnknown* boss) : CTracker(boss) {}

CSelectionTracker::~CSelectionTracker() = default;

bool16 CSelectionTracker::BeginTracking(IEvent* event)
{
    const auto selection = QueryViewSelection(fControlView);
    // The companion edition never begins a selection drag.
    if (IsCompanionEdition()) {
        if (selection)
            selection->DeselectAll(nullptr);
        return false;
    }

    // The layout selection is spared because later steps build on it: SelectThrough starts from
    // the selected items, and a release with Shift passes extend to SelectInRect.
    const R8Vector<ClassID> kept{kLayoutSelectionBoss};
    if (selection)
        selection->DeselectAll(&kept);
    if (fSnapTo)
        fSnapTo->EnableSnap(false);

    const bool16 began = CTracker::BeginTracking(event);
    if (began) {
        // The bounds have to be known before the anchor is converted, since the conversion clamps
        // to them.
        if (const auto spread = QueryShownSpread(fControlView))
            fSpreadBounds = UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(spread), {});
        ConvertToPasteboardConstrained(fCurrentPoint, fAnchorPoint);
        fSelectRect = {fAnchorPoint, fAnchorPoint};
        NotifyBeginTracking(fAnchorPoint, GetTrackingEffect(IDynamicTrackerData::kBeginning) |
                                              IDynamicTrackerData::kMarqueeEffect);
    }
    return began;
}

void CSelectionTracker::HandleContinueTracking(POINT globalPoint)
{
    if (!fTracking)
        return;

    const auto self = Hold(this);
    LXPoint point;
    GlobalToPasteboard(globalPoint, point);
    const LXPoint delta = GetScrollDelta(point);
    const bool scrolled = delta != kZeroPoint;
    // The point is carried along with the view: a pointer at x 100 with a scroll of 20 due stands
    // for 120.
    if (scrolled)
        point += delta;

    if (fSnapTo && fSnapTo->IsSnapEnabled()) {
        fSnapResult = fSnapTo->SnapPoint(fControlView, point, ISnapTo::kNoSnapOptions, ISnapTo::kBothAxes);
        UpdateModalCursor();
    }

    const bool moved = point != fCurrentPoint;
    // A scroll and a move exclude each other here, because AutoScroll and ContinueTracking both
    // redraw the marquee.
    if (scrolled) {
        AutoScroll(delta, point);
    } else if (moved) {
        // The notice goes out from the move after the one that starts the marquee, as
        // ContinueTracking below sets the flag.
        if (fMarqueeStarted)
            NotifyContinueTracking(fAnchorPoint, point,
                                   GetTrackingEffect(IDynamicTrackerData::kContinuing) |
                                       IDynamicTrackerData::kMarqueeEffect);
        ContinueTracking(point, /*moved=*/true);
    }
    // Stored last, so that during the calls above fCurrentPoint still holds the previous point.
    fCurrentPoint = point;
}

/// How far the view is to scroll for the point: nothing at the press, or when the tracker does not auto-scroll.
LXPoint CSelectionTracker::GetScrollDelta(const LXPoint& point) const
{
    // The test is by position, so a pointer that returns to the exact point of the press stops the
    // scrolling too.
    if (point == fStartPoint || !fWantsAutoScroll)
        return kZeroPoint;
    const auto panorama = QueryPanorama(fControlView);
    return panorama ? panorama->GetAutoScrollDelta(point) : kZeroPoint;
}

void CSelectionTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    if (!moved)
        return;

    LXPoint corner;
    ConvertToPasteboardConstrained(point, corner);
    if (!fMarqueeStarted) {
        // Measured per axis on the clamped corner, so movement outside the spread does not count.
        // From an anchor at (10, 10), a corner at (13, 10) is 3 away and starts nothing; (13.5,
        // 10) starts the marquee. This first draw has nothing to erase.
        if (std::abs(corner.x - fAnchorPoint.x) > kMarqueeThreshold ||
            std::abs(corner.y - fAnchorPoint.y) > kMarqueeThreshold) {
            fMarqueeStarted = true;
            DrawSelectRect(corner, /*redrawLater=*/true);
        }
        return;
    }
    // The old rectangle goes first, as the next call overwrites fSelectRect and what to erase
    // would be lost.
    DrawSelectRect(fSelectRect, /*redrawLater=*/false);
    DrawSelectRect(corner, /*redrawLater=*/true);
}

LXPoint CSelectionTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    // A marquee on the screen has to come off before the view scrolls, or the second XOR would
    // fall on shifted pixels and leave traces.
    if (!fMarqueeStarted)
        fMarqueeStarted = true;
    else
        DrawSelectRect(fSelectRect, /*redrawLater=*/false);

    const LXPoint scrolled = CTracker::AutoScroll(delta, point);
    LXPoint corner;
    // The point already includes the whole delta, which is swapped here for what the base class
    // reports as scrolled. With point 120, delta 20 and 5 scrolled, the corner is 120 - 20 + 5 =
    // 105.
    ConvertToPasteboardConstrained(point - delta + scrolled, corner);
    DrawSelectRect(corner, /*redrawLater=*/true);
    return scrolled;
}

bool16 CSelectionTracker::EndTracking(IEvent* event)
{
    const bool16 extend = event->ShiftKeyDown();
    // Drawing it a second time erases it; with none on the screen, this would draw one instead.
    // The rectangle overload leaves fSelectRect unchanged, so the selection below gets the final
    // marquee.
    if (fRectDrawn)
        DrawSelectRect(fSelectRect, /*redrawLater=*/true);
    fMarqueeStarted = false;

    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    // A drag that stayed within the threshold without scrolling still has the empty rectangle from
    // BeginTracking here.
    if (const auto items = utils->QueryItemSelection(QueryViewSelection(fControlView)))
        items->SelectInRect(fControlView, fSelectRect, extend, GetMarqueeSelectAction(extend, /*options=*/0));

    NotifyEndTracking(kZeroPoint, kZeroPoint, IDynamicTrackerData::kNoEffect);
    return CTracker::EndTracking(event);
}

CTracker::TrackingEffect CSelectionTracker::GetTrackingEffect(IDynamicTrackerData::TrackingState state)
{
    return state == IDynamicTrackerData::kContinuing ? IDynamicTrackerData::kPositionAndSizeEffect
                                                     : IDynamicTrackerData::kPositionEffect;
}

// The anchor and the moving corners pass through here, so the marquee stays within the spread. The
// point comes by value, which leaves the caller's own untouched.
void CSelectionTracker::ConvertToPasteboardConstrained(LXPoint point, LXPoint& constrained)
{
    // Without a spread there is nothing to stay inside.
    if (!fSpreadBounds.IsEmpty())
        point.ConstrainTo(fSpreadBounds);
    constrained = point;
}

InterfacePtr<ITracker> CSelectionTracker::CreateMoveTracker(ILXUnknown* item, const LXPoint& point, int32 flags,
                                                            bool16 alreadySelected, const UIDList* extraItems)
{
    auto items = std::make_unique<UIDList>(GetUIDRef(item));
    const auto registry = QuerySessionService<ITrackerRegistry>();
    if (!registry)
        return nullptr;
    auto tracker = QueryRegisteredMoveTracker(registry, item);
    if (!tracker)
        return nullptr; // The list goes with it.

    {
        // Without the setup utils the tracker is still set up, with a null context and no
        // snapping.
        const auto setup = UtilsBoss::QueryUtils<ITrackerSetupUtils>();
        const auto context = setup ? setup->QueryItemContext(fControlView, point) : nullptr;
        const auto snap = setup ? setup->QuerySnapTo(context) : nullptr;
        tracker->SetupTracker(fControlView, snap, context);
    }
    // The move data is kept on the view, not in the tracker. It is written after the lookups, so a
    // return for want of a tracker leaves the view's data as it was.
    if (InterfacePtr<IViewMoveData> move{fControlView}) {
        move->Set(std::move(items), point, flags, alreadySelected,
                  extraItems ? std::make_unique<UIDList>(*extraItems) : nullptr);
    }
    return tracker;
}

// When no layout suite is to be had, the answer is true. An item selected along with others counts
// as no change: with A, B and C selected, pressing B gives false.
bool16 CSelectionTracker::IsDifferentSelection(ILXUnknown* item, ILayoutSelectionSuite* suite)
{
    if (!suite)
        return true;
    if (!item)
        return !suite->IsSelectionEmpty();

    const InterfacePtr<ISelectionManager> owner{suite};
    const InterfacePtr<ILayoutSelectionSuite> layoutSuite{owner};
    return !layoutSuite || !layoutSuite->IsItemSelected(this, GetUID(item));
}

InterfacePtr<ITracker> CSelectionTracker::SelectThrough(IEvent* event, const LXPoint& point,
                                                        ILayoutSelectionSuite* suite, int32 flags)
{
    // The stack is walked from the view's own selection; the suite passed in just tells whether
    // the target is already selected.
    const auto viewSuite = QueryViewSelectionInterface<ILayoutSelectionSuite>(fControlView);
    if (!viewSuite)
        return nullptr;
    UIDList selected = OutermostSelectedItems(this, viewSuite);
    if (selected.empty())
        return nullptr;

    const std::unique_ptr<UIDList> hits = CreateSelectThroughItems(point);
    if (!hits || hits->Length() < 2)
        return nullptr;

    // Should the adjustment leave the list empty, NextInStack finds nothing and the method returns
    // null.
    if (const auto models = UtilsBoss::QueryUtils<IItemModelUtils>())
        models->AdjustItemList(selected);
    const std::optional<int32> target = NextInStack(*hits, selected, /*backward=*/event->OptionAltKeyDown());
    if (!target || !(*hits)[*target].IsValid())
        return nullptr;

    const auto geometry = Instantiate<IItemGeometry>(hits->GetRef(*target));
    if (!geometry)
        return nullptr;
    // The target can itself be selected: with two hits, both selected, forward starts at 0 and
    // goes round to 1.
    return CreateMoveTracker(geometry, point, flags, !IsDifferentSelection(geometry, suite), nullptr);
}

std::unique_ptr<UIDList> CSelectionTracker::CreateSelectThroughItems(const LXPoint& point)
{
    NonMarkingRVXGraphicsContext context{fControlView};
    const auto spread = QueryShownSpread(fControlView);
    const InterfacePtr<IShape> shape{spread};
    // This also covers a view that shows no spread, so the spread is not null where its database
    // is taken below.
    if (!shape)
        return nullptr;

    const LXPoint devicePoint = context.GetTransform().Transform(point);
    const GraphicsData graphics{&context};
    SelectThroughCollector collector{GetDataBase(spread), graphics.GetDrawMgr(), &context, devicePoint};
    // Draw order runs from the back to the front, which is what puts the hits bottom first.
    shape->IterateDrawOrder(LXMatrix{}, &collector, GetSelectThroughIterateFlags());
    if (collector.GetHits().empty())
        return nullptr;
    return std::make_unique<UIDList>(collector.GetHits());
}

void CSelectionTracker::DrawSelectRect(const LXPoint& corner, bool16 redrawLater)
{
    // Stored before drawing, so that a later erase finds the same rectangle. Normalizing lets the
    // pointer go to either side of the anchor: anchor (50, 50) and corner (20, 80) give x from 20
    // to 50 and y from 50 to 80.
    fSelectRect = {corner, fAnchorPoint};
    fSelectRect.Normalize();
    DrawSelectRect(fSelectRect, redrawLater);
}

// Calls have to come in pairs with an equal rectangle. A different one while a marquee is up would
// leave both on the screen and fRectDrawn false.
void CSelectionTracker::DrawSelectRect(const LXRect& rect, bool16 redrawLater)
{
    fRectDrawn = !fRectDrawn;
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>())
        utils->DrawXorRect(fControlView, rect, redrawLater);
}

SelectThroughCollector::SelectThroughCollector(IDataBase* dataBase, IDrawMgr* iterator,
                                               IGraphicsContext* context, const LXPoint& point)
    : fIterator(iterator), fContext(context), fPoint(point), fHits(std::make_unique<UIDList>(dataBase))
{
}

void SelectThroughCollector::ExecuteCallback(const LXMatrix*, ILXUnknown* item, int32)
{
    if (HasInterface(item, ISpread::kIID) || HasInterface(item, ILayerInfo::kIID) || IsInsidePageItem(item))
        return;

    // The item is tested in a list of its own, so that items stacked above it do not compete for
    // the hit.
    const UIDList one{GetUIDRef(item)};
    const UIDList hits =
        UtilsBoss::QueryUtils<ILayoutUtils>()->QueryHitResult(fContext, one, fPoint, kSelectionHitTestBoss, {});
    if (hits.empty())
        return;
    // The exemption is looked up on what the hit test returned, and that is also what is stored,
    // rather than the item passed in.
    const auto hit = Instantiate<ILXUnknown>(hits.GetRef(0));
    if (hit && !HasInterface(hit, kSelectThroughExemptIID))
        fHits->push_back(hits[0]);
}
