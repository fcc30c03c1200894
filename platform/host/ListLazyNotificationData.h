#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Subject.h"

/// Tells a lazy observer which items have been added, removed or changed: each once, in the order of the
/// changes. An item that came and went is neither added nor removed, and one that went and came back has
/// changed.
template <class Item>
class ListLazyNotificationData : public LazyNotificationData {
public:
    void ItemAdded(const Item& item) { Note(Forget(fRemoved, item) ? fChanged : fAdded, item); }

    void ItemRemoved(const Item& item)
    {
        if (!Forget(fAdded, item))
            Note(fRemoved, item);
    }

    void ItemChanged(const Item& item) { Note(fChanged, item); }

    const R8Vector<Item>& GetAddedItems() const { return fAdded; }
    const R8Vector<Item>& GetRemovedItems() const { return fRemoved; }
    const R8Vector<Item>& GetChangedItems() const { return fChanged; }

    void Absorb(const LazyNotificationData& later) override
    {
        const auto* list = dynamic_cast<const ListLazyNotificationData*>(&later);
        if (!list)
            return;
        for (const Item& item : list->fAdded)
            ItemAdded(item);
        for (const Item& item : list->fRemoved)
            ItemRemoved(item);
        for (const Item& item : list->fChanged)
            ItemChanged(item);
    }

private:
    static void Note(R8Vector<Item>& items, const Item& item)
    {
        if (IndexIn(items, item) == kNotFound)
            items.push_back(item);
    }

    static bool Forget(R8Vector<Item>& items, const Item& item)
    {
        const int32 index = IndexIn(items, item);
        if (index != kNotFound)
            items.erase(items.begin() + index);
        return index != kNotFound;
    }

    R8Vector<Item> fAdded;
    R8Vector<Item> fRemoved;
    R8Vector<Item> fChanged;
};
