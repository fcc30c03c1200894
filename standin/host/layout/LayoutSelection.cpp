#include "standin/host/layout/LayoutSelection.h"

#include "platform/host/layout/Handles.h"
#include "platform/host/layout/HitTesting.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/layout/Nodes.h"
#include "standin/host/layout/Picking.h"
#include "standin/host/selection/Selection.h"

namespace standin {

namespace {

int64 KeyOf(const PointSelector& point)
{
    constexpr int64 kKinds = 8;
    constexpr int64 kPoints = int64{1} << 32;
    return (point.path * kPoints + point.point) * kKinds + point.kind;
}

ItemSelection* ItemSelectionIn(const ILXUnknown* managerBoss)
{
    const SelectionManager* manager = As<SelectionManager>(managerBoss);
    return manager ? As<ItemSelection>(manager->Find(kLayoutSelectionBoss)) : nullptr;
}

class LayoutSelectionSuite : public CLXUnknown<ILayoutSelectionSuite> {
public:
    using CLXUnknown::CLXUnknown;

    UIDList GetItemList(const ITracker*, ListKind kind, LXIID filter) const override
    {
        UIDList items = IsSelectionEmpty() ? UIDList{} : ItemSelectionIn(this)->Items();
        const auto isLeftOut = [&](UID uid) {
            const auto node = Instantiate<Node>({items.GetDataBase(), uid});
            return !node || (filter.IsValid() && !HasInterface(node, filter)) ||
                   (kind == kOutermostItems && IsInSelectedItem(node));
        };
        items.erase(std::remove_if(items.begin(), items.end(), isLeftOut), items.end());
        return items;
    }

    bool16 IsItemSelected(const ITracker*, UID item) const override
    {
        return !IsSelectionEmpty() && ItemSelectionIn(this)->Contains(item);
    }

    bool16 IsSelectionEmpty() const override
    {
        const ItemSelection* selection = ItemSelectionIn(this);
        return !selection || selection->Items().empty();
    }

private:
    bool IsInSelectedItem(const Node* node) const
    {
        const Node* parent = node->Parent();
        return parent && (IsItemSelected(nullptr, GetUID(parent)) || IsInSelectedItem(parent));
    }
};

class ItemSuite : public CLXUnknown<IItemSuite> {
public:
    using CLXUnknown::CLXUnknown;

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

class CursorSuite : public CLXUnknown<ICursorSuite> {
public:
    using CLXUnknown::CLXUnknown;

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

void ItemSelection::NoteChange()
{
    if (view.Get())
        view.Get()->Invalidate();
    if (InterfacePtr<IConcreteSelection> selection{this}) {
        selection->UpdateSelectionChangedBroadcastData();
        selection->SelectionHasChanged();
    }
}

void ItemSelection::Select(const UIDList& items, Action action, int32)
{
    const UIDList wanted = items; // It may be the list that is about to be cleared.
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

void ItemSelection::Refresh(LXIID needed)
{
    UIDList kept{fItems.GetDataBase()};
    std::ranges::copy_if(fItems, std::back_inserter(kept), [&](UID item) {
        return Instantiate<ILXUnknown>({kept.GetDataBase(), item}, needed);
    });
    if (kept.size() != fItems.size())
        Select(kept, kReplace);
}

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

InterfacePtr<IItemGeometry> ItemSelection::QuerySelectedItemAt(IControlView* inView, const LXPoint& point,
                                                               ClassID handlerClass, int32 tolerance) const
{
    const auto item =
        Peek<IPageItemHitTest>(inView)->QueryItemAt(point, handlerClass, kPageItemMarkerIID, tolerance);
    return Contains(GetUID(item)) ? InterfacePtr<IItemGeometry>{item} : nullptr;
}

void PathPointSelection::Reset(bool16 notify)
{
    Clear();
    if (notify)
        As<ItemSelection>(this)->NoteChange();
}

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
    if (!geometry || !HasSelectedPoints(item))
        return false;

    for (int32 path = 0; path < geometry->GetPathCount(); ++path) {
        for (int32 point = 0; point < geometry->GetPointCount(path); ++point) {
            if (!IsPointSelected(item, {path, point, kAnchorPoint}))
                return false;
        }
    }
    return true;
}

R8Vector<PointSelector> PathPointSelection::GetSelectedPoints(const UIDRef& item) const
{
    return HasSelectedPoints(item) ? fItems.at(item.uid).inOrder : R8Vector<PointSelector>{};
}

void PathPointSelection::SelectPoints(const PathSelectionList& points, bool16 keepItems)
{
    UIDList items{points.empty() ? nullptr : points.front().key.dataBase};
    for (const auto& entry : points)
        items.push_back(entry.key.uid);
    auto* selection = As<ItemSelection>(this);
    selection->Select(items, keepItems ? IItemSelection::kAdd : IItemSelection::kReplace);

    Clear();
    for (const auto& [item, selectors] : points) {
        for (const PointSelector& point : selectors) {
            if (Points& selected = fItems[item.uid]; selected.keys.insert(KeyOf(point)).second)
                selected.inOrder.push_back(point);
        }
    }
    selection->NoteChange();
}

ItemSelection* ItemSelectionOf(const IControlView* view)
{
    return ItemSelectionIn(QueryViewSelection(view));
}

void InstallLayoutSelection()
{
    DefineBoss(kLayoutSelectionBoss)
        .Like(kConcreteSelectionBoss)
        .With<ItemSelection>()
        .With<PathPointSelection>();
    DefineBoss(kSelectionManagerBoss).With<LayoutSelectionSuite>().With<ItemSuite>().With<CursorSuite>();
}

} // namespace standin
