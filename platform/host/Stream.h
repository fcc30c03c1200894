#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// Moves persistent data. The same calls read or write, by the stream's direction.
/// A read that fails leaves its variable alone, and from then on every read fails.
class ILXStream : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ILXStream");

    virtual bool16 IsReading() const = 0;
    virtual bool16 HasFailed() const = 0;
    /// Whether that many bytes are left to read. When they are not, the stream has failed.
    virtual bool16 Expect(int64 byteCount) = 0;
    virtual void XferBytes(void* bytes, int32 count) = 0;
    /// A remark for people who look at a written stream. Reading passes over it.
    virtual void Annotate(const char* text) = 0;

    bool16 IsWriting() const { return !IsReading(); }

    void XferBool(bool16& value) { XferBytes(&value, sizeof value); }
    void XferInt16(int16& value) { XferBytes(&value, sizeof value); }
    void XferInt32(int32& value) { XferBytes(&value, sizeof value); }
    void XferUInt32(uint32& value) { XferBytes(&value, sizeof value); }
    void XferReal(LXReal& value) { XferBytes(&value, sizeof value); }

    template <class Kind, uint32 kInvalidValue>
    void XferID(IDType<Kind, kInvalidValue>& id)
    {
        XferBytes(&id, sizeof id);
    }

    /// A UID that refers to another object of the same database.
    void XferReference(UID& uid) { XferID(uid); }

    /// Moves a wider integer or an enumeration as 16 bits; reading extends the sign.
    template <class Value>
    void XferAsInt16(Value& value)
    {
        auto narrow = static_cast<int16>(value);
        XferInt16(narrow);
        if (IsReading() && !HasFailed())
            value = static_cast<Value>(narrow);
    }

    /// Moves a 32-bit count and then each element, with xferOne(element). Reading replaces the list:
    /// it trusts the count for nothing, and keeps the elements that were read whole.
    template <class List>
    void XferList(List& list, auto xferOne)
    {
        auto count = static_cast<int32>(IsReading() ? 0 : list.size());
        XferInt32(count);
        if (IsWriting()) {
            for (auto& element : list)
                xferOne(element);
            return;
        }

        list.clear();
        for (int32 i = 0; i < count; ++i) {
            typename List::value_type element{};
            xferOne(element);
            if (HasFailed())
                return;
            list.push_back(std::move(element));
        }
    }
};
