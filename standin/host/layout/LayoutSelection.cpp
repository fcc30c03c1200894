/*
 * Keeps track of which page items of a layout view are selected, and which points and segments of
 * their paths. ItemSelection holds the items and PathPointSelection the points of each; both sit
 * on one boss and reach each other with As. The suites sit on the selection manager and look the
 * item selection up when they need it, so they also work on a manager without one.
 * ItemSelection::Select drops the points when it replaces, so the point methods set the items
 * first and then put the points in. NoteChange redraws and announces the result.
 */
#include "standin/host/layout/LayoutSelection.h"

#include "platform/host/Scrap.h"
#include "platform/host/layout/Handles.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemCommands.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/layout/Nodes.h"
#include "standin/host/layout/Picking.h"
#include "standin/host/selection/Selection.h"

namespace standin {

namespace {

// Packs a selector into one number for the sets of selected points. Path 1, point 2, kind 3 gives
// (4294967296 + 2) * 8 + 3 = 34359738387. Keys stay distinct while kind is 0 to 7, point is not
// negative and path is below 2^28, where the product would overflow int64.
int64 KeyOf(const PointSelector& point)
{
    constexpr int64 kKinds = 8;
    constexpr int64 kPoints = int64{1} << 32;
    return (point.path * kPoints + point.point) * kKinds + point.kind;
}

// Null when the manager holds no layout selection, so callers test the result or ask
// HasSelectedItems first.
ItemSelection* ItemSelectionIn(const ILXUnknown* managerBoss)
{
    const SelectionManager* manager = As<SelectionManager>(managerBoss);
    return manager ? As<ItemSelection>(manager->Find(kLayoutSelectionBoss)) : nullptr;
}

bool HasSelectedItems(const ILXUnknown* managerBoss)
{
    const ItemSelection* selection = ItemSelectionIn(managerBoss);
    return selection && !selection->Items().empty();
}

class LayoutSelectionSuite : public CLXUnknown<ILayoutSelectionSuite> {
public:
    using CLXUnknown::CLXUnknown;

    UIDList GetItemList(const ITracker*, ListKind kind, LXIID filter) const override
    {
        UIDList items = IsSelectionEmpty() ? UIDList{} : ItemSelectionIn(this)->Items();
        // The list is a copy, so the selection itself stays as it is. With a group and its child
        // both selected, kOutermostItems leaves only the group; an invalid filter turns the
        // interface test off.
        RemoveItemsIf(items, [&](const UIDRef& item) {
            const auto node = Instantiate<Node>(item);
            return !node || (filter.IsValid() && !HasInterface(node, filter)) ||
                   (kind == kOutermostItems && IsInSelectedItem(node));
        });
        return items;
    }

    bool16 IsItemSelected(const ITracker*, UID item) const override
    {
        return !IsSelectionEmpty() && ItemSelectionIn(this)->Contains(item);
    }

    bool16 IsSelectionEmpty() const override { return !HasSelectedItems(this); }

private:
    // Climbs to the root, so a selected ancestor counts at any depth. The node itself is not
    // tested, else each selected item would be dropped as lying in itself.
    bool IsInSelectedItem(const Node* node) const
    {
        const Node* parent = node->Parent();
        return parent && (IsItemSelected(nullptr, GetUID(parent)) || IsInSelectedItem(parent));
    }
};

class ItemSuite : public CLXUnknown<IItemSuite> {
public:
    using CLXUnknown::CLXUnknown;

    // Gives one rectangle around all painted handles, in window coordinates, not a region that
    // follows each handle.
    ScopedRegion CopySelectionRegion(const IControlView* view) const override
    {
        LXRect bounds;
        for (const auto& shape : QuerySelectedHandleShapes(view))
            bounds = UnionOfAreas(bounds, shape->GetPaintedHandleBounds(view->GetContentToWindowMatrix()));
        return bounds.IsEmpty() ? nullptr : MakeRegion(ToSys(bounds));
    }

    int32 GetItemCount() const override
    {
        return ItemSelectionIn(this) ? ItemSelectionIn(this)->Items().Length() : 0;
    }
    bool16 IsItemSelected(const UIDRef& item) const override
    {
        return HasPosition() && ItemSelectionIn(this)->Contains(item.uid);
    }
    bool16 HasPosition() const override { return GetItemCount() > 0; }
};

/// Page items go to no clipboard here; they can only be duplicated, locked ones too, whose copies are not.
class LayoutScrapSuite : public CLXUnknown<IScrapSuite> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 CanClear() const override { return false; }
    bool16 CanCopy(IClipboardController*) const override { return false; }
    bool16 CanCut(IClipboardController*) const override { return false; }
    bool16 CanPaste(IClipboardController*) const override { return false; }
    bool16 CanPasteInside(IClipboardController*, IControlView*, const LXPoint&) const override { return false; }
    bool16 CanDuplicate() const override { return HasSelectedItems(this); }
    bool16 CanDeselectAll() const override { return HasSelectedItems(this); }
    bool16 CanSelectionBeCopied() const override { return false; }
    bool16 CanSelectionAcceptPaste() const override { return false; }
    bool16 CanSelectionAcceptPasteInside() const override { return false; }
    bool16 CanPasteInsideAtPoint(IControlView*, const LXPoint&) const override { return false; }

    void BuildFlavorListForExternalize(IDataExchangeController*, R8Vector<LXFlavor>&) const override {}
    void BuildFlavorListForInternalize(IDataExchangeController*, R8Vector<LXFlavor>&) const override {}

    ErrorCode Clear() override { return kFailure; }
    ErrorCode Copy(IClipboardController*) override { return kFailure; }
    ErrorCode Cut(IClipboardController*) override { return kFailure; }
    ErrorCode Paste(IClipboardController*, IControlView*, bool16) override { return kFailure; }
    ErrorCode PasteInside(IClipboardController*, IControlView*, const LXPoint&) override { return kFailure; }

    ErrorCode DeselectAll() override
    {
        if (!CanDeselectAll())
            return kFailure;
        // The empty list keeps the database of the old one. Replacing with it clears the points as
        // well.
        ItemSelectionIn(this)->Select(UIDList{ItemSelectionIn(this)->Items().GetDataBase()},
                                      IItemSelection::kReplace);
        return kSuccess;
    }

    /// The duplicates lie on top of the originals, and are selected instead.
    ErrorCode Duplicate() override
    {
        if (!CanDuplicate())
            return kFailure;
        ItemSelection* selection = ItemSelectionIn(this);
        const auto command = UtilsBoss::QueryUtils<IDuplicateCmdUtils>()->CreateDuplicateItemsCmd(
            selection->Items(), kZeroPoint, kInvalidUIDRef, true);
        const ErrorCode result = CmdUtils::ProcessCommand(command);
        if (result == kSuccess)
            selection->Select(command->GetItemListReference(), IItemSelection::kReplace);
        return result;
    }

    ErrorCode CopyToScrap(IDataExchangeController*) override { return kFailure; }
    ErrorCode PasteFromScrap(IDataExchangeController*, IControlView*, bool16) override { return kFailure; }
    ErrorCode PasteInsideFromScrap(IDataExchangeController*, IControlView*, const LXPoint&) override
    {
        return kFailure;
    }
};

class CursorSuite : public CLXUnknown<ICursorSuite> {
public:
    using CLXUnknown::CLXUnknown;

    // One flag serves whatever GraphicsData is passed. LayoutView::Draw leaves the handles out
    // while it is set.
    void SwitchHandlesOff(GraphicsData*, bool16 off) override { fHandlesAreOff = off; }
    bool16 AreHandlesOff(GraphicsData*) const override { return fHandlesAreOff; }

    // Page items are all that it knows, and their cursors are not its to choose.
    bool16 HitsHandle(IControlView*, const LXPoint&, PointSelector*, bool16*, const Reach&) const override
    {
        return false;
    }
    bool16 HitsContent(IControlView*, const LXPoint&, bool16*, int32) const override { return false; }
    CursorSpec GetCursor(IControlView*, const LXPoint&, PointSelector*, bool16*) const override
    {
        return {kNoCursorID};
    }

private:
    bool fHandlesAreOff = false;
};

} // namespace

// Call it after the state has changed, since what it sets off may read the selection. The view may
// be unset or gone, hence the test.
void ItemSelection::NoteChange()
{
    if (view.Get())
        view.Get()->Invalidate();
    if (InterfacePtr<IConcreteSelection> selection{this}) {
        selection->UpdateSelectionChangedBroadcastData();
        selection->SelectionHasChanged();
    }
}

// fItems keeps the order and fSelected answers Contains; both must hold the same UIDs. Any action
// but kReplace adds: {7, 9} added to {5, 7} gives {5, 7, 9}.
void ItemSelection::Select(const UIDList& items, Action action, int32)
{
    const UIDList wanted = items; // It may be the list that is about to be cleared.
    // An empty selection starts afresh even when adding, because it must take over the database of
    // the new list. Only UIDs are appended below, so added items have to belong to the database
    // already held.
    if (action == kReplace || fItems.empty()) {
        fItems = UIDList{wanted.GetDataBase()};
        fSelected.clear();
        As<PathPointSelection>(this)->Clear();
    }
    for (const UID item : wanted) {
        if (fSelected.insert(item).second)
            fItems.push_back(item);
    }
    NoteChange();
}

// Drops items that no longer instantiate with the needed interface. If none is lost, nothing is
// announced; otherwise Select replaces the list, and the points of the remaining items go too.
void ItemSelection::Refresh(LXIID needed)
{
    UIDList kept{fItems.GetDataBase()};
    std::ranges::copy_if(fItems, std::back_inserter(kept), [&](UID item) {
        return Instantiate<ILXUnknown>({kept.GetDataBase(), item}, needed);
    });
    if (kept.size() != fItems.size())
        Select(kept, kReplace);
}

// Tries the shapes in the order of selection, so where handles overlap, the item selected first
// wins.
InterfacePtr<IItemGeometry> ItemSelection::QueryHandleAt(IControlView* inView, const LXPoint& point,
                                                         PointSelector* hit, int32, int32 tolerance) const
{
    Probe probe{inView, point, tolerance};
    for (const auto& shape : QuerySelectedHandleShapes(inView)) {
        if (shape->HitTest(probe.graphics, probe.hitRect, hit, /*testTextFramePorts=*/true))
            return InterfacePtr<IItemGeometry>{shape};
    }
    return nullptr;
}

InterfacePtr<IItemGeometry> ItemSelection::QuerySelectedItemAt(IControlView* inView, const LXPoint& point,
                                                               int32 tolerance) const
{
    return QuerySelectedItemAt(inView, point, kSelectionHitTestBoss, tolerance);
}

// Finds the item at the point first and only then checks that it is selected, so a selected item
// beneath an unselected one is not found.
InterfacePtr<IItemGeometry> ItemSelection::QuerySelectedItemAt(IControlView* inView, const LXPoint& point,
                                                               ClassID handlerClass, int32 tolerance) const
{
    const auto item =
        Peek<IPageItemHitTest>(inView)->QueryItemAt(point, handlerClass, kPageItemMarkerIID, tolerance);
    return Contains(GetUID(item)) ? InterfacePtr<IItemGeometry>{item} : nullptr;
}

namespace {

/// Whether the whole of the bounds is inside the area; edges that coincide count as inside.
bool LiesWithin(const LXRect& bounds, const LXRect& area)
{
    // Two opposite corners are enough, since both rectangles are upright.
    return area.PointIn(bounds.LeftTop()) && area.PointIn(bounds.RightBottom());
}

/// The page items of the spread's shown layers, those on top first.
std::vector<const Node*> ItemsOnShownLayers(const Node* spread)
{
    std::vector<const Node*> items;
    for (const auto& layer : spread->Children() | std::views::reverse) {
        const InterfacePtr<ILayerInfo> info{layer};
        if (!info || !info->IsShown())
            continue;
        for (const auto& item : layer->Children() | std::views::reverse) {
            if (HasInterface(item, kPageItemMarkerIID))
                items.push_back(item);
        }
    }
    return items;
}

} // namespace

// Takes items whose bounds lie wholly within the area, compared in pasteboard coordinates: bounds
// from 0,0 to 10,10 are not taken by an area from 5,5 to 20,20, though the two overlap.
void ItemSelection::SelectInRect(IControlView* inView, const LXRect& area, bool16 extend, int32 action)
{
    LXRect reach = area;
    reach.Normalize();
    const auto spread = Instantiate<Node>(SpreadShownIn(inView));
    if (!spread)
        return;
    UIDList found{GetDataBase(spread)};
    // Both sides must be nil: a drag straight down has no width but is still a rectangle, not a
    // click.
    const bool isClick = RealsEqual(reach.left, reach.right) && RealsEqual(reach.top, reach.bottom);
    for (const Node* item : ItemsOnShownLayers(spread)) {
        const LXRect bounds = Peek<IItemGeometry>(item)->GetBoundingBox(InnerToPasteboardMatrix(item));
        if (isClick ? bounds.PointIn(reach.LeftTop()) : LiesWithin(bounds, reach))
            found.push_back(GetUID(item));
        // A click selects the topmost item that it hits.
        if (isClick && !found.empty())
            break;
    }
    // With nothing found, replacing empties the selection, while adding leaves its items as they
    // are.
    Select(found, extend || action == kAdd ? kAdd : kReplace);
}

void PathPointSelection::Reset(bool16 notify)
{
    Clear();
    if (notify)
        As<ItemSelection>(this)->NoteChange();
}

// QuerySelectedHandleShapes reads this mode to choose between handles for points and for items.
// Points already selected are kept.
void PathPointSelection::SetPointSelection(bool16 on)
{
    fIsPointSelection = on;
    As<ItemSelection>(this)->NoteChange();
}

bool16 PathPointSelection::IsPointSelected(const UIDRef& item, const PointSelector& point) const
{
    const auto found = fItems.find(item.uid);
    return found != fItems.end() && found->second.keys.contains(KeyOf(point));
}

bool16 PathPointSelection::IsWholeItemSelected(const UIDRef& item) const
{
    const auto geometry = Instantiate<IPathGeometry>(item);
    // Without the test for selected points, a geometry with no paths would skip the loop and count
    // as wholly selected.
    if (!geometry || !HasSelectedPoints(item))
        return false;

    for (int32 path = 0; path < geometry->GetPathCount(); ++path) {
        if (!IsPathSelected(item, path))
            return false;
    }
    return true;
}

R8Vector<PointSelector> PathPointSelection::GetSelectedPoints(const UIDRef& item) const
{
    return HasSelectedPoints(item) ? fItems.at(item.uid).inOrder : R8Vector<PointSelector>{};
}

// With keepItems the items selected before stay, but Clear takes their points, so only the points
// given here are selected afterwards. Select announces the items before the points are in, hence
// the second NoteChange.
void PathPointSelection::SelectPoints(const PathSelectionList& points, bool16 keepItems)
{
    UIDList items{points.empty() ? nullptr : points.front().key.dataBase};
    for (const auto& entry : points)
        items.push_back(entry.key.uid);
    auto* selection = As<ItemSelection>(this);
    selection->Select(items, keepItems ? IItemSelection::kAdd : IItemSelection::kReplace);

    Clear();
    AddSelectors(points);
    selection->NoteChange();
}

void PathPointSelection::AddSelectors(const PathSelectionList& points)
{
    for (const auto& [item, selectors] : points) {
        for (const PointSelector& point : selectors) {
            // The map entry is made only when there is a point to put in. HasSelectedPoints relies
            // on that, as it merely looks whether the entry exists.
            if (Points& selected = fItems[item.uid]; selected.keys.insert(KeyOf(point)).second)
                selected.inOrder.push_back(point);
        }
    }
}

// Anchor points alone decide: a path of 3 points is selected when anchors 0, 1 and 2 are, whatever
// its segments.
bool16 PathPointSelection::IsPathSelected(const UIDRef& item, int32 path) const
{
    const auto geometry = Instantiate<IPathGeometry>(item);
    if (!HasPath(geometry, path) || !HasSelectedPoints(item))
        return false;
    for (int32 point = 0; point < geometry->GetPointCount(path); ++point) {
        if (!IsPointSelected(item, {path, point, kAnchorPoint}))
            return false;
    }
    return true;
}

// The item is both filter and result: a valid UID limits the search to that item, an invalid one
// is filled in with the item found. With one point each on items 5 and 8, an invalid item gives
// false and item 5 gives true. On false, neither output is changed.
bool16 PathPointSelection::GetOnly(UIDRef& item, PointSelector* found, bool (*wanted)(PathPointIndex)) const
{
    std::optional<KeyValuePair<UID, PointSelector>> only;
    for (const auto& [uid, points] : fItems) {
        if (item.uid.IsValid() && uid != item.uid)
            continue;
        for (const PointSelector& point : points.inOrder) {
            // Other kinds are skipped before counting, so a selected segment does not hide the
            // only selected point.
            if (!wanted(point.kind))
                continue;
            if (only)
                return false;
            only = {uid, point};
        }
    }
    if (!only)
        return false;
    if (!item.uid.IsValid())
        item = {As<ItemSelection>(this)->Items().GetDataBase(), only->key};
    if (found)
        *found = only->value;
    return true;
}

bool16 PathPointSelection::GetOnlySelectedPoint(UIDRef& item, PointSelector* point) const
{
    return GetOnly(item, point, [](PathPointIndex kind) { return kind != kSegmentAfterPoint; });
}

bool16 PathPointSelection::GetOnlySelectedSegment(UIDRef& item, PointSelector* segment) const
{
    return GetOnly(item, segment, [](PathPointIndex kind) { return kind == kSegmentAfterPoint; });
}

// Walks the items and not the map, whose order is arbitrary, so the list follows the order of
// selection. Items without points are left out.
PathSelectionList PathPointSelection::GetPathSelectionList() const
{
    const UIDList& items = As<ItemSelection>(this)->Items();
    PathSelectionList list;
    for (const UID item : items) {
        if (const auto found = fItems.find(item); found != fItems.end())
            list.push_back({{items.GetDataBase(), item}, found->second.inOrder});
    }
    return list;
}

void PathPointSelection::Replace(const PathSelectionList& points, bool keepItems)
{
    auto* selection = As<ItemSelection>(this);
    UIDList items{selection->Items().GetDataBase()};
    // This must come before Select, which clears the points tested here. An item that has points
    // now but is not in the list is deselected even with keepItems: with A holding points and B
    // none, an empty list leaves only B.
    if (keepItems)
        std::ranges::copy_if(selection->Items(), std::back_inserter(items), [&](UID item) {
            return !HasSelectedPoints({nullptr, item});
        });
    for (const auto& entry : points)
        items.push_back(entry.key.uid);
    selection->Select(items, IItemSelection::kReplace);
    AddSelectors(points);
    selection->NoteChange();
}

void PathPointSelection::AddPoint(const UIDRef& item, const PointSelector& point, bool16 keepItems)
{
    AddPoints(item, {point}, keepItems);
}

// Extends the points that the item has. If item 5 holds a and item 8 holds b, adding c to item 5
// gives it a and c; item 8 keeps b with keepItems and is deselected without. Points passed twice
// do no harm, since AddSelectors skips them.
void PathPointSelection::AddPoints(const UIDRef& item, const R8Vector<PointSelector>& points, bool16 keepItems)
{
    PathSelectionList list = GetPathSelectionList();
    if (!keepItems)
        std::erase_if(list, [&](const auto& entry) { return entry.key.uid != item.uid; });
    auto entry = std::ranges::find(list, item.uid, [](const auto& each) { return each.key.uid; });
    if (entry == list.end())
        entry = list.insert(list.end(), {item, {}});
    entry->value.insert(entry->value.end(), points.begin(), points.end());
    Replace(list, keepItems);
}

void PathPointSelection::RemovePoint(const UIDRef& item, const PointSelector& point, bool16 keepItems)
{
    RemovePoints({{item, {point}}}, keepItems);
}

void PathPointSelection::RemovePoints(const PathSelectionList& points, bool16 keepItems)
{
    PathSelectionList list = GetPathSelectionList();
    for (auto& [item, selectors] : list) {
        for (const auto& [removedFrom, removed] : points) {
            if (removedFrom.uid == item.uid)
                selectors.erase(std::remove_if(selectors.begin(), selectors.end(),
                                               [&](const PointSelector& each) {
                                                   return std::ranges::count(removed, each) > 0;
                                               }),
                                selectors.end());
        }
    }
    // An item that has lost its last point leaves the list, and Replace then deselects it even
    // with keepItems, because its old points are still recorded at that moment. Without keepItems,
    // items not named in the call go too.
    std::erase_if(list, [&](const auto& entry) {
        const bool touched =
            std::ranges::any_of(points, [&](const auto& each) { return each.key.uid == entry.key.uid; });
        return entry.value.empty() || (!keepItems && !touched);
    });
    Replace(list, keepItems);
}

ItemSelection* ItemSelectionOf(const IControlView* view)
{
    return ItemSelectionIn(QueryViewSelection(view));
}

void InstallLayoutSelection()
{
    // Both classes must share this boss, since each finds the other through As. The suites go on
    // the manager, where ItemSelectionIn starts its search.
    DefineBoss(kLayoutSelectionBoss)
        .Like(kConcreteSelectionBoss)
        .With<ItemSelection>()
        .With<PathPointSelection>();
    DefineBoss(kSelectionManagerBoss)
        .With<LayoutSelectionSuite>()
        .With<ItemSuite>()
        .With<CursorSuite>()
        .With<LayoutScrapSuite>();
}

} // namespace standin
