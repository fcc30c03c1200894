#pragma once

#include "platform/host/ObjectModel.h"
#include "platform/host/R8Vector.h"

/// A store of persistent bosses, each known by its UID. It is not counted.
class IDataBase {
public:
    /// The object as that interface, read in if need be. Null when there is no such object or interface.
    virtual InterfacePtr<ILXUnknown> Instantiate(UID uid, LXIID iid) = 0;
    /// kInvalidClass when there is no such object.
    virtual ClassID GetClass(UID uid) const = 0;
    /// The root object, from which all others are reached.
    virtual UID GetAnchorUID() const = 0;

    /// Lets go of the object in memory. The first of the two steps that end a persistent object.
    virtual void Purge(UID uid) = 0;
    /// Removes the stored object. The second of those steps.
    virtual void DeleteUID(UID uid) = 0;

    /// Brackets a drag, during which the database saves itself the work of keeping every step.
    virtual void EnterTrackingMode() = 0;
    virtual void LeaveTrackingMode() = 0;

protected:
    ~IDataBase() = default;
};

/// Names a persistent object without holding it.
struct UIDRef {
    IDataBase* dataBase = nullptr;
    UID uid;

    static const UIDRef gNull;

    bool IsValid() const { return dataBase && uid.IsValid(); }
    bool operator==(const UIDRef&) const = default;
};

inline constexpr UIDRef UIDRef::gNull{};
inline constexpr UIDRef kInvalidUIDRef{};

inline UIDRef GetUIDRef(const ILXUnknown* object)
{
    return {GetDataBase(object), GetUID(object)};
}

/// The object as that interface; null when the database, the object or the interface is missing.
template <class Interface>
InterfacePtr<Interface> Instantiate(const UIDRef& object, LXIID iid = Interface::kIID)
{
    return object.IsValid() ? Typed<Interface>(object.dataBase->Instantiate(object.uid, iid)) : nullptr;
}

/// Objects of one database, in order.
class UIDList : public R8Vector<UID> {
public:
    explicit UIDList(IDataBase* dataBase = nullptr, std::initializer_list<UID> uids = {})
        : R8Vector<UID>(uids), fDataBase(dataBase)
    {
    }

    explicit UIDList(const UIDRef& object) : UIDList(object.dataBase, {object.uid}) {}

    IDataBase* GetDataBase() const { return fDataBase; }
    int32 Length() const { return LengthOf(*this); }
    /// The index of the UID, or kNotFound.
    int32 Location(UID uid) const { return IndexIn(*this, uid); }
    /// Invalid for an index outside the list.
    UIDRef GetRef(int32 index) const
    {
        return {fDataBase, IsIndexIn(*this, index) ? (*this)[index] : kInvalidUID};
    }

private:
    IDataBase* fDataBase;
};
