#pragma once

#include "platform/host/Unknown.h"

/// An ordered list of boss classes.
class IClassIDList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1022};
    static constexpr int32 kAppend = -2;

    virtual void Add(ClassID bossClass, int32 position = kAppend) = 0;
    /// The position must be in the list.
    virtual void RemoveAt(int32 position) = 0;
    /// kInvalidClass for a position outside the list.
    virtual ClassID GetClassAt(int32 position) const = 0;
    /// Negative for a class that is not in the list.
    virtual int32 GetPosition(ClassID bossClass) const = 0;
};
