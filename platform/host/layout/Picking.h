#pragma once

#include "platform/host/layout/PageItems.h"

// What decides which item a click would pick.

/// Compares the places of items of one database in the stacking order.
class Arranger {
public:
    explicit Arranger(const UIDList& items) : fDataBase(items.GetDataBase()) {}

    /// Whether the first lies below the second.
    bool16 IsLessThan(UID first, UID second) const;

private:
    IDataBase* fDataBase;
};

class IItemOwnerUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C45};

    /// The frame whose content the item is, or null.
    virtual InterfacePtr<ILXUnknown> QueryOwner(const IHierarchy* item) const = 0;
};

/// On a selection.
class ISelectionSuiteSource : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1EF};

    /// The suite that the selection filters are given; may be null.
    virtual InterfacePtr<ILXUnknown> QueryFilterSuite() const = 0;
};

inline constexpr ServiceID kSelectionFilterService{0x1D001};

/// A provider of that service keeps items from being selected.
class ISelectionFilter : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D015};

    /// Takes out of the items those that may not be selected, and may name others to deselect.
    virtual void Filter(UIDList& items, int32& changeCount, UIDList& toDeselect, ILXUnknown* suite) const = 0;
};
