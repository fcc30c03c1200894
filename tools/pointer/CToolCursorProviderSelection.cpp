/*
 * Chooses the cursors of the two selection tools by asking rules in a fixed order until one
 * answers. Each call builds a short-lived SelectionRules or DirectSelectionRules for the front
 * view, and their base, PlaceInLayout, converts the pointer once and fetches the view's selection
 * for the rules to share. Both look for a lock badge first and then note the locked item under the
 * pointer in fLocked, which the later rules compare with what they hit. What is selected is asked
 * about before the topmost item, and a plain cursor is left when nothing answers.
 */
#include "tools/pointer/CToolCursorProvider.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/ServiceRegistry.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/Handles.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/Picking.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "platform/host/tracking/Tools.h"

namespace {

using KeyState = ICursorMgr::eCursorModifierState;
/// What one rule says: a cursor, or nothing, which leaves the choice to the next.
using Choice = std::optional<CursorID>;

// In pixels.
constexpr int32 kNear = IPageItemHitTest::kUsualTolerance;
constexpr int32 kFairlyNear = 4;
constexpr ICursorSuite::Reach kSuiteHandleReach{.testsPorts = true, .outside = 10, .inside = 6};

/// The point of a hit on an item that is no graphic for which the direct-selection cursor shows, not the
/// anchor's.
constexpr int32 kUnmovablePoint = 200;

// Answers nothing for another boss or another point, so each caller brings its own fallback:
// AdornmentCursor shows the selection cursor, and the direct-selection rules go on to the selected
// item.
Choice PathTextCursor(const PointSelector& hit)
{
    if (hit.bossClass != kPathTextHandleBoss)
        return std::nullopt;

    switch (hit.point) {
    case kPathTextStartHandle: return kPathTextStartCursorID;
    case kPathTextEndHandle: return kPathTextEndCursorID;
    case kPathTextMiddleHandle: return kPathTextMiddleCursorID;
    }
    return std::nullopt;
}

// Takes the hits whose path is negative, where the path tells the kind of adornment and not a path
// of the item. It has a cursor for each of them, so such a hit ends the search.
CursorID AdornmentCursor(const PointSelector& hit)
{
    using Adornment = IAdornmentHandleShape;
    // The point matters only on the corner-edit path: there the two edit points show the adornment
    // cursor, and another point shows the selection cursor.
    const bool editsCorner =
        hit.point == Adornment::kFirstCornerEditPoint || hit.point == Adornment::kSecondCornerEditPoint;
    switch (hit.path) {
    case PointSelector::kNone: return PathTextCursor(hit).value_or(kSelectionCursorID);
    case Adornment::kItemBadgePath: return kOverItemCursorID;
    case Adornment::kEditBadgePath: return kAdornmentCursorID;
    case Adornment::kCornerEditPath: return editsCorner ? kAdornmentCursorID : kSelectionCursorID;
    }
    return kSelectionCursorID;
}

// Opposite handles share a cursor because they resize along the same line: left top and right
// bottom both give the falling diagonal. The center is the caller's choice, since only the
// selection tool turns it into a copy with Option. A kind outside the nine answers nothing.
Choice BoxHandleCursor(const PointSelector& hit, const ILXUnknown* item, CursorID onCenter)
{
    switch (UtilsBoss::QueryUtils<IHandleShapeUtils>()->GetHandleKind(hit, InterfacePtr<IGeometry>{item})) {
    case LXRect::kLeftTop:
    case LXRect::kRightBottom: return kResizeFallingCursorID;
    case LXRect::kRightTop:
    case LXRect::kLeftBottom: return kResizeRisingCursorID;
    case LXRect::kTop:
    case LXRect::kBottom: return kResizeVerticalCursorID;
    case LXRect::kLeft:
    case LXRect::kRight: return kResizeHorizontalCursorID;
    case LXRect::kCenter: return onCenter;
    }
    return std::nullopt;
}

bool IsGraphic(const ILXUnknown* item)
{
    return UtilsBoss::QueryUtils<IPageItemUtils>()->IsGraphic(item);
}

/// What both selection tools ask about the place of the pointer in the front view.
class PlaceInLayout {
protected:
    PlaceInLayout(IControlView* view, POINT globalPoint, KeyState keys)
        : fView(view),
          fGlobalPoint(globalPoint),
          fKeys(keys),
          fPoint(fLayout->GlobalToPasteboard(globalPoint, view)),
          fHandles(UtilsBoss::QueryUtils<ISelectionUtils>()->QueryItemSelection(QueryViewSelection(view))),
          fItems(QueryViewSelectionInterface<IItemSuite>(view))
    {
    }

    bool HasSelection() const { return fItems && fItems->GetItemCount() > 0; }
    bool IsSelected(const ILXUnknown* item) const
    {
        return item && fItems && fItems->IsItemSelected(GetUIDRef(item));
    }
    bool IsOnLockBadge() const
    {
        return fLayout->QueryItemAtPoint(fView, fPoint, /*onBadge=*/true).uid.IsValid();
    }
    // Has to run before the rules that ask about a locked item, as they read what it leaves in
    // fLocked. The badge test above keeps nothing.
    void FindLockedItem() { fLocked = fLayout->QueryItemAtPoint(fView, fPoint, /*onBadge=*/false); }
    bool IsOverLockedItem() const { return fLocked.uid.IsValid(); }

    // Compares the stacking of the two items: one below the locked item gives true, so the lock
    // cursor hides it, and one above keeps its own cursor. Both UIDs go into a list of the item's
    // database, so they must belong to the same one.
    bool IsUnderLockedItem(const ILXUnknown* item) const
    {
        const UID uid = GetUID(item);
        return IsOverLockedItem() &&
               Arranger{UIDList{GetDataBase(item), {uid, fLocked.uid}}}.IsLessThan(uid, fLocked.uid);
    }

    // The hit is worth reading only when an item comes back; without an item selection it is left
    // untouched.
    InterfacePtr<IItemGeometry> QueryHandleOwner(PointSelector& hit) const
    {
        return fHandles ? fHandles->QueryHandleAt(fView, fPoint, &hit, /*options=*/0, kNear) : nullptr;
    }

    InterfacePtr<IItemGeometry> QuerySelectedItem(int32 tolerance) const
    {
        return fHandles ? fHandles->QuerySelectedItemAt(fView, fPoint, tolerance) : nullptr;
    }

    InterfacePtr<ILXUnknown> QueryTopmostItem(ClassID hitTestHandler) const
    {
        const InterfacePtr<IPageItemHitTest> test{fView};
        return test ? test->QueryItemAt(fPoint, hitTestHandler, kPageItemMarkerIID, kNear) : nullptr;
    }

    // Declared first because members are initialized in the order of declaration, and the
    // initializer of fPoint already uses it.
    const InterfacePtr<ILayoutUtils> fLayout = UtilsBoss::QueryUtils<ILayoutUtils>();
    IControlView* const fView;
    const POINT fGlobalPoint;
    const KeyState fKeys;
    const LXPoint fPoint;
    const InterfacePtr<IItemSelection> fHandles;
    const InterfacePtr<IItemSuite> fItems;
    UIDRef fLocked;
};

class SelectionRules : PlaceInLayout {
public:
    SelectionRules(IControlView* view, POINT globalPoint, KeyState keys)
        : PlaceInLayout(view, globalPoint, keys)
    {
    }

    // The order is the priority. A handle of a selected item wins over a frame that lies under the
    // same point, for example, and the lock badge wins over both.
    CursorSpec Choose()
    {
        if (IsOnLockBadge())
            return {kLockedItemCursorID};
        FindLockedItem();

        if (const Choice cursor = OverHandle())
            return {*cursor};
        if (const auto cursor = OverSuitesHandle())
            return *cursor;
        if (const Choice cursor = OverFrame())
            return {*cursor};
        if (const auto cursor = OverSuitesContent())
            return *cursor;
        // Asked before OverItem, so within 4 pixels of a selected item the move cursor shows even
        // where an unselected item is on top.
        if (QuerySelectedItem(kFairlyNear))
            return {MoveCursor()};
        // OverItem answers nothing both where there is no item and where the filters refuse it;
        // either way a locked item under the pointer still shows its cursor.
        return {OverItem().value_or(IsOverLockedItem() ? kLockedItemCursorID : kSelectionCursorID)};
    }

private:
    CursorID MoveCursor() const
    {
        return fKeys & ICursorMgr::kOptionKeyState ? kMoveCopyCursorID : kMoveCursorID;
    }

    Choice OverHandle() const
    {
        PointSelector hit;
        const auto item = HasSelection() ? QueryHandleOwner(hit) : nullptr;
        if (!item)
            return std::nullopt;
        // A guide gets the plain move cursor, even with Option down.
        if (UtilsBoss::QueryUtils<IPageItemUtils>()->IsGuide(item))
            return kMoveCursorID;
        if (hit.path < 0)
            return AdornmentCursor(hit);
        // The fallback means that a handle, once hit, always settles the cursor here.
        return BoxHandleCursor(hit, item, MoveCursor()).value_or(kResizeHorizontalCursorID);
    }

    std::optional<CursorSpec> OverSuitesHandle() const
    {
        PointSelector hit;
        bool16 isInside = true;
        if (!fCursors || !fCursors->HitsHandle(fView, fPoint, &hit, &isInside, kSuiteHandleReach))
            return std::nullopt;
        // The suite gets back the hit and the side that its own HitsHandle was given to fill in.
        return fCursors->GetCursor(fView, fPoint, &hit, &isInside);
    }

    std::optional<CursorSpec> OverSuitesContent() const
    {
        // HitsContent takes no selector, so GetCursor receives this one as it was made.
        PointSelector hit;
        bool16 isInside = true;
        if (!fCursors || !fCursors->HitsContent(fView, fPoint, &isInside, kFairlyNear))
            return std::nullopt;
        return fCursors->GetCursor(fView, fPoint, &hit, &isInside);
    }

    // Tests a frame and its content together, where the keys allow it. Locking is checked before
    // the grabber and the selection, so neither a grab nor a move is offered on something locked.
    Choice OverFrame() const
    {
        const auto rollover = UtilsBoss::QueryUtils<IRolloverUtils>();
        if (!rollover->AllowsFrameHit(fKeys))
            return std::nullopt;

        const auto [frame, content, isOnGrabber] = rollover->HitTestFrames(fView, fPoint);
        if (!frame && !content)
            return std::nullopt;
        if (IsLockedOrHoldsLocked(frame) || IsUnderLockedItem(frame ? frame : content))
            return kLockedItemCursorID;
        if (isOnGrabber)
            return kGrabContentCursorID;
        if (IsSelected(content) || IsSelected(frame))
            return MoveCursor();
        // Unselected content without a frame is left to the rules that follow.
        return frame ? Choice{kOverItemCursorID} : std::nullopt;
    }

    // A frame counts as locked when it is the locked item itself or the owner of it. The early
    // return keeps an invalid reference from being instantiated.
    bool IsLockedOrHoldsLocked(const ILXUnknown* frame) const
    {
        if (!frame || !IsOverLockedItem())
            return false;

        const auto owner =
            UtilsBoss::QueryUtils<IItemOwnerUtils>()->QueryOwner(Instantiate<IHierarchy>(fLocked));
        return GetUIDRef(frame) == fLocked || GetUIDRef(frame) == GetUIDRef(owner);
    }

    Choice OverItem() const
    {
        const auto item = QueryTopmostItem(kSelectionHitTestBoss);
        if (!item)
            return std::nullopt;
        if (IsUnderLockedItem(item))
            return kLockedItemCursorID;
        if (IsSelected(item))
            return MoveCursor();
        return PassesSelectionFilters(item) ? Choice{kOverItemCursorID} : std::nullopt;
    }

    // Tries the selection filters on a list of this one item, without changing the selection, and
    // answers whether anything is left. If a filter empties the list, the item gets no over-item
    // cursor; if one puts another item in its place, it still passes.
    bool PassesSelectionFilters(const ILXUnknown* item) const
    {
        const InterfacePtr<ISelectionSuiteSource> source{QueryViewSelection(fView)};
        const auto suite = source ? source->QueryFilterSuite() : nullptr;
        UIDList items{GetUIDRef(item)};
        UIDList toDeselect{GetDataBase(item)};
        int32 changeCount = 0;

        const auto filters = ProvidersOf<ISelectionFilter>(kSelectionFilterService);
        // The filters run from the last provider to the first, each on what the one before it
        // left. The change count and the items to deselect are only there for the call.
        for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter)
            (*filter)->Filter(items, changeCount, toDeselect, suite);
        return !items.empty();
    }

    // Can use fView because the base class is constructed before this member.
    const InterfacePtr<ICursorSuite> fCursors = QueryViewSelectionInterface<ICursorSuite>(fView);
};

// The rules of the direct-selection tool, which look at points, segments and centers where
// SelectionRules looks at box handles and frames. It ends in a cursor of its own, since OverItem
// always answers.
class DirectSelectionRules : PlaceInLayout {
public:
    DirectSelectionRules(IControlView* view, POINT globalPoint, KeyState keys)
        : PlaceInLayout(view, globalPoint, keys)
    {
    }

    CursorID Choose()
    {
        if (IsOnLockBadge())
            return kLockedItemCursorID;
        FindLockedItem();

        const Choice cursor = HasSelection() ? OverSelection() : std::nullopt;
        return cursor ? *cursor : OverItem();
    }

private:
    bool IsOnCenterOf(const IItemGeometry* item) const
    {
        return item && fParts->IsOnCenterHandle(fView, item, fPoint, kNear);
    }

    // A handle that gives no cursor skips the segment test and goes straight to the selected item;
    // the segments are tried only when no handle was hit.
    Choice OverSelection() const
    {
        PointSelector hit;
        if (const auto item = QueryHandleOwner(hit)) {
            if (const Choice cursor = OverHandle(hit, item))
                return cursor;
        } else if (fParts->IsOnSelectedSegment(fGlobalPoint, kNear)) {
            return kSegmentCursorID;
        }
        return fHandles ? OverSelectedItem() : std::nullopt;
    }

    Choice OverHandle(const PointSelector& hit, const IItemGeometry* item) const
    {
        // A hit without a path can only be a path-text handle here, so the kind of path point
        // isn't looked at.
        if (hit.path == PointSelector::kNone)
            return PathTextCursor(hit);

        switch (hit.kind) {
        case kLeftDirectionPoint:
        case kRightDirectionPoint: return kDirectionPointCursorID;
        case kAnchorPoint: return OverAnchor(hit, item);
        case kWholePoint:
        case kSegmentAfterPoint: return kSegmentCursorID;
        }
        return std::nullopt;
    }

    // The center goes first because it can lie close enough to an anchor for both to be hit. After
    // that the cursor depends on whether the item is a graphic.
    CursorID OverAnchor(const PointSelector& hit, const IItemGeometry* item) const
    {
        if (IsOnCenterOf(QuerySelectedItem(kNear)))
            return kMoveCursorID;
        if (!IsGraphic(item))
            return hit.point == kUnmovablePoint ? kDirectSelectionCursorID : kAnchorCursorID;
        // A graphic with paths of its own has real anchors. One without them has only the handles
        // of its box, which show resize cursors.
        if (InterfacePtr<IPathGeometry> paths{item}; paths && paths->GetPathCount() > 0)
            return kAnchorCursorID;
        return BoxHandleCursor(hit, item, kMoveCursorID).value_or(kAnchorCursorID);
    }

    // Needs fHandles, which OverSelection checks before the call.
    Choice OverSelectedItem() const
    {
        if (const auto item = QuerySelectedItem(kNear)) {
            if (IsOnCenterOf(item))
                return kMoveCursorID;
            return IsGraphic(nullptr) ? kGrabContentCursorID : kDirectSelectionCursorID;
        }
        // A second try, with the direct-selection hit test, for a selected item that the plain
        // query missed.
        if (const auto item = fHandles->QuerySelectedItemAt(fView, fPoint, kDirectSelectionHitTestBoss, kNear))
            return IsGraphic(item) ? kGrabContentCursorID : kMoveCursorID;
        return std::nullopt;
    }

    // Goes from the smallest part to the whole: an anchor, a segment, the center, then the item.
    // Near both an anchor and its segment, the anchor cursor shows. An item below a locked one is
    // refused before its parts are tested.
    CursorID OverItem() const
    {
        const auto item = QueryTopmostItem(kDirectSelectionHitTestBoss);
        if (!item)
            return IsOverLockedItem() ? kLockedItemCursorID : kDirectSelectionCursorID;
        if (IsUnderLockedItem(item))
            return kLockedItemCursorID;
        // The anchor and segment tests take the global point, while the center test takes the
        // point on the pasteboard.
        if (fParts->IsOnAnchor(fGlobalPoint, item))
            return kAnchorCursorID;
        if (fParts->IsOnSegment(fGlobalPoint, item, kNear))
            return kSegmentCursorID;
        if (IsOnCenterOf(InterfacePtr<IItemGeometry>{item}))
            return kMoveCursorID;
        if (IsGraphic(item))
            return MovesGraphicsByCommand() ? kMoveCursorID : kGrabContentCursorID;
        // The over-item cursor is kept for items that aren't selected yet.
        return IsSelected(item) ? kDirectSelectionCursorID : kDirectOverItemCursorID;
    }

    // Both conditions are needed: without Command, or with another pointer tool, a graphic shows
    // the grab cursor.
    bool MovesGraphicsByCommand() const
    {
        return (fKeys & ICursorMgr::kCommandKeyState) &&
               GetClass(QueryPointerTool()) == kDirectSelectionToolBoss;
    }

    const InterfacePtr<ICenterHandleUtils> fParts = UtilsBoss::QueryUtils<ICenterHandleUtils>();
};

} // namespace

// The rules are built anew for each call, so a change of the selection or of the front view shows
// at the next one.
CursorSpec CToolCursorProvider::GetSelectionCursor(IControlView*, POINT globalPoint, KeyState keys)
{
    const auto front = UtilsBoss::QueryUtils<ILayoutUtils>()->QueryFrontView();
    return front ? SelectionRules{front, globalPoint, keys}.Choose() : CursorSpec{kSelectionCursorID};
}

CursorSpec CToolCursorProvider::GetDirectSelectionCursor(IControlView*, POINT globalPoint, KeyState keys)
{
    const auto front = UtilsBoss::QueryUtils<ILayoutUtils>()->QueryFrontView();
    return {front ? DirectSelectionRules{front, globalPoint, keys}.Choose() : kDirectSelectionCursorID};
}
