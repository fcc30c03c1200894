#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"

/// An interface that keeps one value on a boss, and tells nobody when it changes.
template <class Value, uint32 kInterfaceID>
class IValueHolder : public ILXUnknown {
public:
    static constexpr LXIID kIID{kInterfaceID};
    using ValueType = Value;

    virtual const Value& Get() const = 0;
    virtual void Set(const Value& value) = 0;
    /// The value itself, to be changed in place.
    virtual Value& Edit() = 0;
};

using IIntegerData = IValueHolder<int32, 0x1002>;
using IBoolData = IValueHolder<bool16, 0x1003>;
using IUIDData = IValueHolder<UIDRef, 0x1004>;
using IUIDRefData = IValueHolder<UIDRef, 0x1005>;
using IUIDListData = IValueHolder<UIDList, 0x1006>;
using IPanelStringData = IValueHolder<LXString, 0x1007>;
