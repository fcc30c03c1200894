#pragma once

#include "platform/host/ObjectModel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ILXStream;

namespace standin {

namespace detail {

/// Owns one implementation, and knows its concrete type.
class Implementation {
public:
    virtual ~Implementation() = default;
    virtual ILXUnknown* Interface() = 0;
    virtual void ReadWrite(ILXStream* stream) = 0;
};

template <class Impl>
class ImplementationOf final : public Implementation {
public:
    template <class... Arguments>
    explicit ImplementationOf(ILXUnknown* boss, Arguments&&... arguments)
        : fImpl(boss, std::forward<Arguments>(arguments)...)
    {
    }

    Impl* Interface() override { return &fImpl; }

    void ReadWrite([[maybe_unused]] ILXStream* stream) override
    {
        if constexpr (requires { fImpl.ReadWrite(stream, kInvalidImpl); })
            fImpl.ReadWrite(stream, kInvalidImpl);
    }

private:
    Impl fImpl;
};

ILXUnknown* BossOf(const ILXUnknown* object);
void PutImplementation(const ILXUnknown* object, LXIID iid, std::unique_ptr<Implementation> implementation);
/// Expires when the object's boss begins to end; never, for an object without a boss.
std::weak_ptr<void> LifeOf(const ILXUnknown* object);

} // namespace detail

/// An interface whose mere presence on a boss says something.
using Marker = CLXUnknown<ILXUnknown>;

/// Says which implementation stands under which interface ID. A later entry replaces an earlier one.
class BossClass {
public:
    struct Entry {
        LXIID iid;
        std::function<std::unique_ptr<detail::Implementation>(ILXUnknown* boss)> make{};
        /// Without make: the ID whose implementation serves this one too.
        LXIID sameAs{};
    };

    /// Takes over the entries that another class has now.
    BossClass& Like(ClassID base);

    /// The implementation is constructed from its boss and the further arguments.
    template <class Impl, class... Arguments>
    BossClass& With(LXIID iid = Impl::kIID, Arguments... arguments)
    {
        return Add({iid, [=](ILXUnknown* boss) -> std::unique_ptr<detail::Implementation> {
                        return std::make_unique<detail::ImplementationOf<Impl>>(boss, arguments...);
                    }});
    }

    /// Answers a second ID with the implementation of the first.
    BossClass& WithAlias(LXIID second, LXIID first) { return Add({.iid = second, .sameAs = first}); }
    BossClass& Without(LXIID iid);

    const std::vector<Entry>& Entries() const { return fEntries; }
    /// The name of the ID constant that first defined the class, such as "kWidgetBoss"; empty when none did.
    const std::string& Name() const { return fName; }

private:
    friend BossClass& DefineBossClass(ClassID id, std::string_view spelling);

    BossClass& Add(Entry entry);

    std::vector<Entry> fEntries;
    std::string fName;
};

/// The class of that ID, empty when it is new. Living bosses gain what is added to their class. When the ID is
/// spelt as the name of a constant, the class takes that name, by which the host names a boss of it that is
/// left.
BossClass& DefineBossClass(ClassID id, std::string_view spelling = {});
/// The class of that ID, named after the constant that it is: DefineBoss(kWidgetBoss) names it "kWidgetBoss".
/// A macro, since only a macro sees how its argument is spelt.
#define DefineBoss(id) DefineBossClass(id, #id)

/// A boss of the class, as ILXUnknown; without a class, one that has no interface yet.
InterfacePtr<ILXUnknown> NewBoss(ClassID id = kInvalidClass);

/// Gives one boss an implementation, in place of any that it has under that ID. The boss owns it.
template <class Impl, class... Arguments>
Impl* Put(const ILXUnknown* object, LXIID iid = Impl::kIID, Arguments&&... arguments)
{
    auto made = std::make_unique<detail::ImplementationOf<Impl>>(detail::BossOf(object),
                                                                 std::forward<Arguments>(arguments)...);
    Impl* impl = made->Interface();
    detail::PutImplementation(object, iid, std::move(made));
    return impl;
}

/// Takes an interface from one boss.
void TakeAway(const ILXUnknown* object, LXIID iid);

/// A new boss with just this implementation.
template <class Impl, class... Arguments>
InterfacePtr<Impl> Make(Arguments&&... arguments)
{
    return Hold(Put<Impl>(NewBoss(), Impl::kIID, std::forward<Arguments>(arguments)...));
}

/// The boss's implementation as its concrete class; null when it has none, or one of another class.
template <class Impl>
Impl* As(const ILXUnknown* object, LXIID iid = Impl::kIID)
{
    return dynamic_cast<Impl*>(Peek<ILXUnknown>(object, iid));
}

/// Moves one implementation of the boss, or all of its class's in their order, through the stream.
void ReadWriteImplementation(const ILXUnknown* object, LXIID iid, ILXStream* stream);
void ReadWriteBoss(const ILXUnknown* object, ILXStream* stream);

/// How often PreDirty or PreDirtyNoMessage has been called for the boss.
int32 DirtyCount(const ILXUnknown* object);
/// How many references to the boss there are.
int32 ReferenceCount(const ILXUnknown* object);
/// For the database: which persistent object the boss is.
void SetPersistentIdentity(const ILXUnknown* object, IDataBase* dataBase, UID uid);

/// A pointer that is not counted, and turns null when its boss ends.
template <class Interface>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(Interface* object) : fPointer(object), fLife(detail::LifeOf(object)) {}

    Interface* Get() const { return fLife.expired() ? nullptr : fPointer; }

private:
    Interface* fPointer = nullptr;
    std::weak_ptr<void> fLife;
};

} // namespace standin
