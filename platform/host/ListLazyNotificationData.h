#pragma once

#include "platform/host/Subject.h"

#include <set>

/// Tells a lazy observer which items have changed.
template <class Item>
class ListLazyNotificationData : public LazyNotificationData {
public:
    void ItemChanged(const Item& item) { fChanged.insert(item); }
    const std::set<Item>& GetChangedItems() const { return fChanged; }

    void Absorb(const LazyNotificationData& later) override
    {
        if (const auto* list = dynamic_cast<const ListLazyNotificationData*>(&later))
            fChanged.insert(list->fChanged.begin(), list->fChanged.end());
    }

private:
    std::set<Item> fChanged;
};
