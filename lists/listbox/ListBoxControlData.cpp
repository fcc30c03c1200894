/*
 * Keeps the items of a list box in vectors, one class for strings and one for widgets, and passes
 * each edit on to whatever depends on it. An edit of one item checks its index, changes the
 * vectors and then announces itself. The string list keeps fStrings and fIDs in step, and tells an
 * IStringWidthTracker on the same boss if there is one. The view list also has to take a widget
 * out of its row and delete it before the slot can go.
 */
#include "lists/listbox/ListBoxControlData.h"

#include "lists/listbox/ListChange.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr int32 kUsualItemCount = 10;

/// Where an item that is added at the index comes to stand; nothing when the list has no such place.
std::optional<int32> InsertionPlace(const IListControlData* list, int32 index)
{
    // kEnd is tested first, as the range check below is meant for real indexes only.
    if (index == IListControlData::kEnd)
        return list->Length();
    // The length itself is a valid place: in a list of 3 items, 3 appends and 4 is turned down.
    if (index < 0 || index > list->Length())
        return std::nullopt;
    return index;
}

// Each Add would announce its own item, so the drawing is muted during the loop, and the caller
// announces once afterwards. A list without IListBoxAttributes can't be muted: adding 3 items
// there gives 4 announcements, one for each item and one for the whole.
void AppendMuted(auto* list, const auto& items, bool16 invalidate, bool16 notify)
{
    const InterfacePtr<IListBoxAttributes> attributes{list};
    if (attributes)
        attributes->MuteDrawing(/*mute=*/true);
    for (const auto& item : items)
        list->Add(item, IListControlData::kEnd, invalidate, notify);
    if (attributes)
        attributes->MuteDrawing(/*mute=*/false);
}

// Drops the message to observers along with the redraw. Whoever mutes a list must therefore
// announce the outcome afterwards, as both vector forms of Add do.
void AnnounceUnlessMuted(const IListControlData* list, bool16 invalidate, bool16 notify, ClassID message)
{
    const InterfacePtr<IListBoxAttributes> attributes{list};
    if (!attributes || !attributes->IsDrawingMuted())
        AnnounceListChange(list, invalidate, notify, message);
}

void ClearRows(const IListControlData* list)
{
    if (InterfacePtr<ITreeViewMgr> tree{list})
        tree->ClearTree(/*collapseAll=*/false);
}

void RefreshRows(const IListControlData* list, bool16 childrenChanged)
{
    // The root to report comes from the adapter, so a list that lacks either interface is left
    // alone.
    const InterfacePtr<ITreeViewMgr> tree{list};
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{list};
    if (tree && adapter)
        tree->NodeChanged(adapter->GetRootNode(), childrenChanged);
}

} // namespace

StringListBoxControlData::StringListBoxControlData(ILXUnknown* boss) : CLXUnknown(boss)
{
    fStrings.reserve(kUsualItemCount);
}

void StringListBoxControlData::Remove(int32 index, bool16 invalidate, bool16 notify)
{
    if (!IsIndexIn(fStrings, index))
        return;

    // The tracker hears of it while the index still names the string that goes. In Add and Replace
    // it hears afterwards, when the new string is in place.
    if (InterfacePtr<IStringWidthTracker> widths{this})
        widths->StringRemoved(index);
    fStrings.erase(fStrings.begin() + index);
    // Cut at the same place as fStrings, or GetIDAt would answer for the wrong string.
    fIDs.erase(fIDs.begin() + index);
    NotifyOfChange(invalidate, notify, kListItemsRemovedMsg);
}

void StringListBoxControlData::Clear(bool16 invalidate, bool16 notify)
{
    fStrings.clear();
    // fNextID isn't reset. If the last ID was 2, the next item gets 3, so a tree node left from
    // before can't be taken for a new item.
    fIDs.clear();
    if (InterfacePtr<IStringWidthTracker> widths{this})
        widths->Clear();
    ClearRows(this);
    NotifyOfChange(invalidate, notify, kListItemsRemovedMsg);
}

void StringListBoxControlData::Refresh() const
{
    RefreshRows(this, /*childrenChanged=*/true);
}

void StringListBoxControlData::Add(const R8Vector<LXString>& strings, bool16 invalidate, bool16 notify)
{
    AppendMuted(this, strings, invalidate, notify);
    // Must follow AppendMuted, since it would be swallowed during the muting. An empty vector is
    // announced as well.
    NotifyOfChange(invalidate, notify, kListItemsAddedMsg);
}

void StringListBoxControlData::Add(const LXString& string, int32 index, bool16 invalidate, bool16 notify)
{
    // Worked out once, before either insertion: kEnd stands for Length(), which grows with the
    // first of them.
    const auto place = InsertionPlace(this, index);
    if (!place)
        return;

    fStrings.insert(fStrings.begin() + *place, string);
    // IDs follow the order of adding, not the place. Adding at 0 to the IDs 0, 1, 2 gives 3, 0, 1,
    // 2, which StringListBoxTreeAdapter has to allow for in its search.
    fIDs.insert(fIDs.begin() + *place, fNextID++);
    if (InterfacePtr<IStringWidthTracker> widths{this})
        widths->StringAdded(string, index);
    NotifyOfChange(invalidate, notify, kListItemsAddedMsg);
}

void StringListBoxControlData::Replace(const LXString& string, int32 index, bool16 invalidate, bool16 notify)
{
    if (!IsIndexIn(fStrings, index))
        return;

    fStrings[index] = string;
    if (InterfacePtr<IStringWidthTracker> widths{this})
        widths->StringReplaced(string, index);
    NotifyOfChange(invalidate, notify, kListItemReplacedMsg);
}

LXString StringListBoxControlData::operator[](int32 index) const
{
    return IsIndexIn(fStrings, index) ? fStrings[index] : kNullString;
}

int32 StringListBoxControlData::GetIDAt(int32 index) const
{
    return IsIndexIn(fIDs, index) ? fIDs[index] : kNoItemID;
}

void StringListBoxControlData::NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message)
{
    AnnounceUnlessMuted(this, invalidate, notify, message);
}

ViewListBoxControlData::ViewListBoxControlData(ILXUnknown* boss) : CLXUnknown(boss)
{
    fViews.reserve(kUsualItemCount);
}

ViewListBoxControlData::~ViewListBoxControlData()
{
    // The vector's own destructor would only release its references, not delete the widgets.
    ReleaseAndDeleteAllViews();
}

void ViewListBoxControlData::Remove(int32 index, bool16 invalidate, bool16 notify)
{
    if (!IsIndexIn(fViews, index))
        return;

    ReleaseAndDeleteView(index);
    fViews.erase(fViews.begin() + index);
    NotifyOfChange(invalidate, notify, kListItemsRemovedMsg);
}

void ViewListBoxControlData::Clear(bool16 invalidate, bool16 notify)
{
    // This leaves empty slots behind, so Length() drops to 0 only with the clear() that follows,
    // which must come before the tree is cleared.
    ReleaseAndDeleteAllViews();
    fViews.clear();
    ClearRows(this);
    NotifyOfChange(invalidate, notify, kListItemsRemovedMsg);
}

void ViewListBoxControlData::Refresh() const
{
    RefreshRows(this, /*childrenChanged=*/false);
}

void ViewListBoxControlData::Add(const R8Vector<IControlView*>& views, bool16 invalidate, bool16 notify)
{
    AppendMuted(this, views, invalidate, notify);
    NotifyOfChange(invalidate, notify, kListItemsAddedMsg);
}

void ViewListBoxControlData::Add(IControlView* view, int32 index, bool16 invalidate, bool16 notify)
{
    const auto place = InsertionPlace(this, index);
    if (!place)
        return;

    fViews.insert(fViews.begin() + *place, Hold(view));
    NotifyOfChange(invalidate, notify, kListItemsAddedMsg);
}

void ViewListBoxControlData::Replace(InterfacePtr<IControlView> view, int32 index, bool16 invalidate,
                                     bool16 notify)
{
    // Putting a view into the place it already has must change nothing: the old view is deleted
    // first, and that would be the new one too.
    if (!IsIndexIn(fViews, index) || fViews[index] == view)
        return;

    ReleaseAndDeleteView(index);
    fViews[index] = std::move(view);
    NotifyOfChange(invalidate, notify, kListItemReplacedMsg);
}

IControlView* ViewListBoxControlData::operator[](int32 index) const
{
    return IsIndexIn(fViews, index) ? fViews[index].Get() : nullptr;
}

void ViewListBoxControlData::NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message)
{
    AnnounceUnlessMuted(this, invalidate, notify, message);
}

// The index must be valid, as the callers see to. An empty slot is skipped.
void ViewListBoxControlData::ReleaseAndDeleteView(int32 index)
{
    IControlView* view = fViews[index];
    if (!view)
        return;

    // The row that shows the view has to let go of it first, or it would be left with a deleted
    // widget. It mustn't delete the view itself, as DeleteWidget does that next.
    if (const auto row = QueryEnclosing<IPanelControlData>(view))
        row->RemoveWidget(view, /*invalidate=*/true, /*deletePersistent=*/false);
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>())
        utils->DeleteWidget(view);
    // Gives up the list's own reference, which has kept the view valid through the calls above.
    fViews[index] = nullptr;
}

void ViewListBoxControlData::ReleaseAndDeleteAllViews()
{
    for (int32 i = 0; i < LengthOf(fViews); ++i)
        ReleaseAndDeleteView(i);
}
