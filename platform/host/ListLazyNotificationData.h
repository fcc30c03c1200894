#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Subject.h"

/// Tells a lazy observer which items have been removed or changed: each once, in the order of the changes.
template <class Item>
class ListLazyNotificationData : public LazyNotificationData {
public:
    void ItemRemoved(const Item& item) { Note(fRemoved, item); }
    void ItemChanged(const Item& item) { Note(fChanged, item); }

    const R8Vector<Item>& GetRemovedItems() const { return fRemoved; }
    const R8Vector<Item>& GetChangedItems() const { return fChanged; }

    void Absorb(const LazyNotificationData& later) override
    {
        const auto* list = dynamic_cast<const ListLazyNotificationData*>(&later);
        if (!list)
            return;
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

    R8Vector<Item> fRemoved;
    R8Vector<Item> fChanged;
};
