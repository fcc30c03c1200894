#pragma once

#include "platform/host/IDs.h"

#include <cstddef>
#include <utility>

/// The root of every interface. An object of the host, a boss, is a set of implementations, each
/// reached by an interface ID; they share one reference count.
///
/// Throughout, an operation named Query... or Create... answers a counted reference, as an
/// InterfacePtr, and one named Get... or Find... answers a plain pointer that is not counted.
class ILXUnknown {
public:
    /// Asked for this ID, any interface answers the boss itself.
    static constexpr LXIID kIID{0x132};

    /// The boss's interface of that ID with a reference added, or null. Call it through InterfacePtr.
    virtual ILXUnknown* QueryInterface(LXIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    ~ILXUnknown() = default;
};

/// One counted reference to a boss, seen through one of its interfaces. May be null.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) {}

    /// Asks the object's boss for the interface. Null when there is no object or it lacks the interface.
    /// To keep the very pointer that you have, use Hold.
    explicit InterfacePtr(const ILXUnknown* object, LXIID iid = Interface::kIID)
        : fPointer(object ? static_cast<Interface*>(object->QueryInterface(iid)) : nullptr)
    {
    }

    InterfacePtr(const InterfacePtr& other) : fPointer(other.fPointer)
    {
        if (fPointer)
            fPointer->AddRef();
    }

    InterfacePtr(InterfacePtr&& other) noexcept : fPointer(other.Surrender()) {}

    /// Takes the new reference, and shows it, before the old one is released.
    InterfacePtr& operator=(InterfacePtr other) noexcept
    {
        std::swap(fPointer, other.fPointer);
        return *this;
    }

    ~InterfacePtr()
    {
        if (Interface* pointer = Surrender())
            pointer->Release();
    }

    /// Takes over a reference that has already been added.
    static InterfacePtr Adopt(Interface* counted)
    {
        InterfacePtr result;
        result.fPointer = counted;
        return result;
    }

    /// Hands the reference to the caller, who must see that it is released.
    [[nodiscard]] Interface* Surrender() { return std::exchange(fPointer, nullptr); }

    Interface* Get() const { return fPointer; }
    Interface* operator->() const { return fPointer; }
    operator Interface*() const { return fPointer; }

private:
    Interface* fPointer = nullptr;
};

/// A new reference to this very interface, which may be null.
template <class Interface>
InterfacePtr<Interface> Hold(Interface* object)
{
    if (object)
        object->AddRef();
    return InterfacePtr<Interface>::Adopt(object);
}

/// Gives its type to an interface that was asked for by ID.
template <class Interface>
InterfacePtr<Interface> Typed(InterfacePtr<ILXUnknown> object)
{
    return InterfacePtr<Interface>::Adopt(static_cast<Interface*>(object.Surrender()));
}

/// An interface of the object's boss as a plain pointer, good for as long as someone else keeps the boss.
template <class Interface>
Interface* Peek(const ILXUnknown* object, LXIID iid = Interface::kIID)
{
    return InterfacePtr<Interface>{object, iid}.Get();
}

inline bool HasInterface(const ILXUnknown* object, LXIID iid)
{
    return Peek<ILXUnknown>(object, iid) != nullptr;
}

/// Tells the host that a persistent field of the implementation is about to change.
void PreDirty(ILXUnknown* boss, const ILXUnknown* implementation, ImplementationID id,
              bool16 allowModification);
/// As PreDirty, but nobody is told that the database has been modified.
void PreDirtyNoMessage(ILXUnknown* boss, const ILXUnknown* implementation, ImplementationID id,
                       bool16 allowModification);

/// The base of every implementation: it belongs to a boss, and leaves queries and counting to it.
/// The boss makes the implementation on its first query, and destroys it as its concrete type.
template <class Interface>
class CLXUnknown : public Interface {
public:
    explicit CLXUnknown(ILXUnknown* boss) : fBoss(boss) {}

    ILXUnknown* QueryInterface(LXIID iid) const override
    {
        if (!fBoss)
            return nullptr;
        return iid == ILXUnknown::kIID ? Hold(fBoss).Surrender() : fBoss->QueryInterface(iid);
    }

    void AddRef() const override
    {
        if (fBoss)
            fBoss->AddRef();
    }

    void Release() const override
    {
        if (fBoss)
            fBoss->Release();
    }

    /// Call before a persistent field changes.
    void PreDirty(ImplementationID id = kInvalidImpl, bool16 allowModification = true)
    {
        ::PreDirty(fBoss, this, id, allowModification);
    }

    void PreDirtyNoMessage(ImplementationID id = kInvalidImpl, bool16 allowModification = true)
    {
        ::PreDirtyNoMessage(fBoss, this, id, allowModification);
    }

protected:
    ILXUnknown* GetBoss() const { return fBoss; }

    /// The usual setter of a persistent field: only a change is announced and stored.
    template <class Field>
    void SetPersistent(Field& field, const Field& value)
    {
        if (field == value)
            return;
        PreDirty();
        field = value;
    }

private:
    ILXUnknown* fBoss;
};
