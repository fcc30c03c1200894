/*
 * Chooses between a place-into cursor and a plain place cursor for a graphic held over the front
 * view. GetCursor and GetDropCursor both lead to CommonGetCursor, which converts the global point
 * to content coordinates, asks the place target hit there, and then tries the table cell under the
 * point. For a drop the item comes from the drag, otherwise from the front document. The class
 * keeps no state between calls.
 */
#include "sprites/hittest/CGraphicPlaceBehaviorUI.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/Edition.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/SpriteSupport.h"
#include "sprites/hittest/TableHitTestPolicies.h"

namespace {

InterfacePtr<ILXUnknown> QueryItemAt(const IControlView* view, const LXPoint& point, ClassID handlerClass,
                                     LXIID iid, int32 tolerance)
{
    const InterfacePtr<IPageItemHitTest> hitTest{view};
    return hitTest ? hitTest->QueryItemAt(point, handlerClass, iid, tolerance) : nullptr;
}

/// Invalid unless there is just one.
UIDRef ItemBeingPlaced(bool forDrop)
{
    if (forDrop) {
        const auto drag = UtilsBoss::QueryUtils<IDraggedItemsUtils>();
        const UIDList items = drag ? drag->GetDraggedItems() : UIDList{};
        return items.Length() == 1 ? items.GetRef(0) : kInvalidUIDRef;
    }

    const InterfacePtr<IDocumentPlaceData> document{UtilsBoss::QueryUtils<ILayoutUtils>()->GetFrontDocument()};
    return document ? UIDRef{GetDataBase(document), document->GetItemToPlace()} : kInvalidUIDRef;
}

bool CanReplaceContentOf(const IPlaceBehavior* target, const IControlView* view, const LXPoint& point,
                         bool forDrop)
{
    const auto spread = UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point);
    const UIDRef item = ItemBeingPlaced(forDrop);
    // The validity test has to come first: a drag of no items or of two gives an invalid
    // reference, and there is then no item to ask about.
    return item.IsValid() && UtilsBoss::QueryUtils<IPageItemUtils>()->CanBePlacedIntoFrame(item) &&
           !target->IsOutOfReach(Peek<IHierarchy>(target), spread);
}

// The lock is read on the boss that owns the table, and a lock on an owner around it counts too. A
// table without an owner link counts as one that cannot be changed.
bool CanBeChanged(const ITableModel* table)
{
    const InterfacePtr<ITableObjectLink> link{table};
    const auto owner = link ? Instantiate<ITablePlaceBar>(link->GetOwnerRef()) : nullptr;
    return owner && !owner->IsLocked(/*orInLockedOwner=*/true);
}

bool TakesGraphic(const ITableModel* table, const GridAddress& address)
{
    const GridID cell = table->GetGridID(address);
    const InterfacePtr<ICellContentLookup> cells{table};
    if (!cells || cells->GetContentClass(cell) != kGraphicCellContentBoss)
        return false;

    const auto content = cells->QueryContent(cell);
    return content && content->AcceptsGraphic();
}

bool IsOverCellThatTakesGraphic(const IControlView* view, const LXPoint& point)
{
    const InterfacePtr<ITableFrame> frame{
        QueryItemAt(view, point, kTableHitTestBoss, kAnyInterfaceIID, IPageItemHitTest::kUsualTolerance)};
    const auto table = frame ? frame->QueryModel() : nullptr;
    // A miss leaves both frame and table null. It must end here, since frame is dereferenced below
    // without another check.
    if (!CanBeChanged(table))
        return false;

    // The matrix leads from inner to pasteboard coordinates and the point has to go the other way.
    // A matrix without an inverse ends the test.
    const auto pasteboardToInner = frame->GetInnerToPasteboardMatrix().Inverse();
    if (!pasteboardToInner)
        return false;
    const LXPoint inner = pasteboardToInner->Transform(point);
    // The frame was looked up with a tolerance, so the point may lie a little outside its bounds.
    if (!frame->GetBounds().PointIn(inner))
        return false;

    const auto hit = frame->HitTest(inner, FrameHitTestPolicyCallback{}, CellHitTestPolicyCallback{});
    return hit && TakesGraphic(table, hit->address);
}

} // namespace

CGraphicPlaceBehaviorUI::CGraphicPlaceBehaviorUI(ILXUnknown* boss) : CLXUnknown(boss) {}

CursorSpec CGraphicPlaceBehaviorUI::GetCursor(POINT globalPoint,
                                              ICursorMgr::eCursorModifierState modifiers) const
{
    return CommonGetCursor(globalPoint, modifiers, /*forDrop=*/false);
}

InterfacePtr<IPlaceBehavior> CGraphicPlaceBehaviorUI::QueryPlaceBehaviorAt(const LXPoint& point) const
{
    // Looks for another boss class than CommonGetCursor does, and with the usual tolerance instead
    // of exactly, so the two can disagree about one point.
    return Typed<IPlaceBehavior>(QueryItemAt(QueryFrontView(), point, kPlaceBehaviorHitTestBoss,
                                             IPlaceBehavior::kIID, IPageItemHitTest::kUsualTolerance));
}

CursorSpec CGraphicPlaceBehaviorUI::GetDropCursor(POINT globalPoint,
                                                  ICursorMgr::eCursorModifierState modifiers) const
{
    const auto drop = UtilsBoss::QueryUtils<IDropModeUtils>();
    // Plain placing does not depend on what lies under the pointer, so no hit test is made.
    if (drop && drop->GetDropMode() == IDropModeUtils::kPlainPlacing)
        return GetPlaceCursor();
    return CommonGetCursor(globalPoint, modifiers, /*forDrop=*/true);
}

CursorSpec CGraphicPlaceBehaviorUI::GetPlaceIntoCursor() const
{
    return {kPlaceIntoCursorID};
}

CursorSpec CGraphicPlaceBehaviorUI::GetPlaceCursor() const
{
    return {IsCompanionEdition() ? kCompanionPlaceCursorID : kPlaceCursorID};
}

CursorSpec CGraphicPlaceBehaviorUI::CommonGetCursor(POINT globalPoint,
                                                    ICursorMgr::eCursorModifierState modifiers,
                                                    bool16 forDrop) const
{
    const CursorSpec placeCursor = GetPlaceCursor();
    const auto view = QueryFrontView();
    if (!view)
        return placeCursor;

    const LXPoint point = view->GlobalToContentTransform(LXPoint{globalPoint});
    if (const auto target = Typed<IPlaceBehavior>(QueryItemAt(
            view, point, kPlaceTargetHitTestBoss, IPlaceBehavior::kIID, IPageItemHitTest::kExactly))) {
        // The modifiers are compared for equality, so Option with another key does not replace. In
        // a companion edition the left side is already true, and neither the item nor the target's
        // reach is checked.
        const bool replaces = IsCompanionEdition() || (modifiers == ICursorMgr::kOptionKeyState &&
                                                       CanReplaceContentOf(target, view, point, forDrop));
        if (target->Accepts(Peek<IPlaceBehavior>(this), /*replacing=*/false) ||
            (replaces && target->GetTargetKind() == IPlaceBehavior::kGraphicTarget))
            return GetPlaceIntoCursor();
    }
    // A target that refuses does not settle it: the point may still be over a table cell.
    return IsOverCellThatTakesGraphic(view, point) ? GetPlaceIntoCursor() : placeCursor;
}
