#include "standin/host/layout/LayoutSelection.h"

#include "platform/host/layout/Handles.h"
#include "standin/host/layout/Nodes.h"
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

class CursorSuite : public CLXUnknown<ICursorSuite> {
public:
    using CLXUnknown::CLXUnknown;

    void SwitchHandlesOff(GraphicsData*, bool16 off) override { fHandlesAreOff = off; }
    bool16 AreHandlesOff(GraphicsData*) const override { return fHandlesAreOff; }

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
    DefineBoss(kSelectionManagerBoss).With<LayoutSelectionSuite>().With<CursorSuite>();
}

} // namespace standin
