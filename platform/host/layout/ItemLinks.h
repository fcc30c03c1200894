#pragma once

#include "platform/host/DataHolders.h"

// Interfaces by which one object of a layout names another. Each may name none.

/// On a page item: the shape around which text wraps.
using IStandOffLink = IValueHolder<UID, 0x3702>;
/// On such a shape: its page item.
using IRelatedItemLink = IValueHolder<UID, 0x3704>;
/// On the holder of an item that stands in text: the object whose layer is the item's.
using ILayerObjectLink = IValueHolder<UID, 0xCA38>;

/// That interface of the object which the link names; null also without a link.
template <class Link, class Interface>
InterfacePtr<Interface> QueryLinked(const ILXUnknown* object)
{
    const InterfacePtr<Link> link{object};
    return link ? Instantiate<Interface>({GetDataBase(object), link->Get()}) : nullptr;
}

/// On an item that overrides an item of a master.
class IMasterItemLink : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1407};

    virtual UID GetMasterSpreadUID() const = 0;
    /// For ISpread::GetItemUID. Without a page, for whichever page the item is on.
    virtual int32 GetMasterItemIndex(UID page = kInvalidUID) const = 0;
};
