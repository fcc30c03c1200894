/*
 * Builds objects from classes that are put together at run time. A class lists interface IDs with
 * a way to make each implementation; a boss makes an implementation when it is first asked for it
 * and owns it until the end. DefineBossClass registers a class in the object model, and NewBoss
 * then makes objects of it, or returns null for an unknown ID. The free functions accept a pointer
 * to any interface of an object and look up its boss first.
 */
#include "standin/host/Bosses.h"

#include "platform/host/R8Vector.h"
#include "standin/host/DataBase.h"
#include "standin/host/Host.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <unordered_map>
#include <unordered_set>

using namespace standin;

// The invalid class is there from the start with no entries, so NewBoss can make a bare boss that
// gets its implementations one by one. Definitions are shared with their bosses, so one that
// outlasts the model still has its class.
class IObjectModel : public HostState {
public:
    std::unordered_map<ClassID, std::shared_ptr<BossClass>> classes{
        {kInvalidClass, std::make_shared<BossClass>()}};
};

namespace {

class Boss;

/// Names the class of each boss that outlasts a run of the host, the classes with most of them first.
class BossCensus final : public Census {
public:
    BossCensus() : Census("boss") {}

    void Add(const Boss* boss) { fLiving.insert(boss); }
    void Remove(const Boss* boss) { fLiving.erase(boss); }
    /// Those that an earlier run left are forgotten.
    void Restart() override { fLiving.clear(); }
    void NoteSurvivors() const override;

private:
    std::unordered_set<const Boss*> fLiving;
};

BossCensus gBosses;

class Boss final : public ILXUnknown {
public:
    Boss(ClassID id, std::shared_ptr<const BossClass> definition)
        : classID(id), definition(std::move(definition))
    {
        gBosses.Add(this);
    }

    ILXUnknown* QueryInterface(LXIID iid) const override
    {
        // Asking may make an implementation, which changes the boss, though the interface is
        // const.
        auto* self = const_cast<Boss*>(this);
        if (iid == ILXUnknown::kIID)
            return Hold<ILXUnknown>(self).Surrender();

        detail::Implementation* implementation = self->Find(iid);
        return implementation ? Hold(implementation->Interface()).Surrender() : nullptr;
    }

    void AddRef() const override { ++references; }

    void Release() const override
    {
        // Implementations may take and drop references while the boss is being destroyed. The
        // count then returns to zero, and without fEnding the boss would be deleted twice.
        if (--references == 0 && !fEnding)
            delete this;
    }

    detail::Implementation* Find(LXIID iid)
    {
        // A slot that holds null also ends the search, so the class isn't asked to make what
        // TakeAway removed.
        for (const Slot& slot : fSlots) {
            if (slot.iid == iid)
                return slot.implementation.get();
        }
        return fEnding ? nullptr : MakeFromClass(iid);
    }

    /// What is replaced lives on without an ID, since someone may still point to it.
    void Put(LXIID iid, std::unique_ptr<detail::Implementation> implementation)
    {
        for (Slot& slot : fSlots) {
            if (slot.iid == iid)
                slot.iid = kRetiredIID;
        }
        fSlots.push_back({iid, std::move(implementation)});
    }

    /// "boss kWidgetBoss", or with the ID in hexadecimal when its class has no name; "boss" without a class.
    std::string Description() const
    {
        if (classID == kInvalidClass)
            return "boss";
        if (!definition->Name().empty())
            return "boss " + definition->Name();

        char digits[8];
        // Writes no terminator, hence the string from a range. An unnamed class with ID 6699 gives
        // "boss 0x1a2b".
        const auto end = std::to_chars(std::begin(digits), std::end(digits), classID.Get(), 16).ptr;
        return "boss 0x" + std::string(digits, end);
    }

    // A token whose weak pointers expire when the boss starts to end. It is made on first request;
    // during the end, callers get one that has already expired.
    std::weak_ptr<void> Life()
    {
        if (!fLife && !fEnding)
            fLife = std::make_shared<char>();
        return fLife;
    }

    const ClassID classID;
    const std::shared_ptr<const BossClass> definition;
    // Starts at zero, so whoever makes a boss must hold it at once, as NewBoss does.
    mutable int32 references = 0;
    int32 dirtyCount = 0;
    UIDRef identity;

private:
    static constexpr LXIID kRetiredIID = LXIID::Named("Retired");

    struct Slot {
        LXIID iid;
        std::unique_ptr<detail::Implementation> implementation;
    };

    /// Latest first: an implementation may use the siblings that it asked for when it was made.
    ~Boss()
    {
        // Comes first, so that nothing below makes new implementations or deletes the boss again.
        // The token goes next, so weak pointers have expired before the first implementation is
        // destroyed.
        fEnding = true;
        fLife.reset();
        while (!fSlots.empty()) {
            // Taken out of the list before it is destroyed: its destructor can still find earlier
            // siblings, but not itself.
            auto latest = std::move(fSlots.back().implementation);
            fSlots.pop_back();
            latest.reset();
        }
        gBosses.Remove(this);
    }

    detail::Implementation* MakeFromClass(LXIID iid)
    {
        const auto entry = std::ranges::find(definition->Entries(), iid, &BossClass::Entry::iid);
        // An implementation that asks for its own ID while being made, directly or through a
        // sibling, gets null instead of endless recursion.
        if (entry == definition->Entries().end() || IndexIn(fBeingMade, iid) != kNotFound)
            return nullptr;
        // An entry without a maker is another name for sameAs. It gets no slot, so both IDs lead
        // to one implementation.
        if (!entry->make)
            return Find(entry->sameAs);

        fBeingMade.push_back(iid);
        auto made = entry->make(this);
        fBeingMade.pop_back();
        // Added only once it is made, so siblings that its maker asked for stand before it and
        // outlive it. The pointer stays good when the list grows, since the slot owns the
        // implementation through a pointer.
        return fSlots.emplace_back(Slot{iid, std::move(made)}).implementation.get();
    }

    R8Vector<Slot> fSlots;
    R8Vector<LXIID> fBeingMade;
    std::shared_ptr<char> fLife;
    bool fEnding = false;
};

void BossCensus::NoteSurvivors() const
{
    if (fLiving.empty())
        return;

    std::map<std::string, int32> counts;
    for (const Boss* boss : fLiving)
        ++counts[boss->Description()];
    std::vector<std::pair<std::string, int32>> groups{counts.begin(), counts.end()};
    // The map has sorted the descriptions and a stable sort keeps that order among equal counts,
    // so the note doesn't depend on addresses. Three widgets and one bare boss give "3 x boss
    // kWidgetBoss, 1 x boss".
    std::ranges::stable_sort(groups, std::greater{}, &std::pair<std::string, int32>::second);

    std::string note;
    for (const auto& [description, count] : groups)
        note += (note.empty() ? "" : ", ") + std::to_string(count) + " x " + description;
    NoteLeftover(note);
}

/// The name of the constant that the spelling of an ID is, as kWidgetBoss is of sample::kWidgetBoss; empty
/// for any other spelling, such as that of a variable or a call.
std::string_view ConstantNamed(std::string_view spelling)
{
    const auto isInName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
    };
    // Without a colon rfind gives npos, and adding 1 wraps to 0, so the name is the whole
    // spelling. In sample::kWidgetBoss the last colon is at 7 and the name starts at 8.
    const std::string_view name = spelling.substr(spelling.rfind(':') + 1);
    const bool isConstant =
        name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
    // The whole spelling is checked, so a call such as kMake(1) fails at its bracket although it
    // begins like a constant.
    return isConstant && std::ranges::all_of(spelling, isInName) ? name : std::string_view{};
}

Boss* FindBoss(const ILXUnknown* object)
{
    return dynamic_cast<Boss*>(Peek<ILXUnknown>(object));
}

Boss& RequireBoss(const ILXUnknown* object)
{
    Boss* boss = FindBoss(object);
    Require(boss, "the object belongs to a boss");
    return *boss;
}

} // namespace

namespace standin {

ILXUnknown* detail::BossOf(const ILXUnknown* object)
{
    return &RequireBoss(object);
}

void detail::PutImplementation(const ILXUnknown* object, LXIID iid,
                               std::unique_ptr<Implementation> implementation)
{
    RequireBoss(object).Put(iid, std::move(implementation));
}

std::weak_ptr<void> detail::LifeOf(const ILXUnknown* object)
{
    // An object without a boss has no known end, so its token lasts as long as the process.
    static const auto forever = std::make_shared<char>();
    Boss* boss = FindBoss(object);
    return boss ? boss->Life() : forever;
}

BossClass& BossClass::Like(ClassID base)
{
    // Checked first because DefineBossClass would quietly create an empty base. The entries are
    // copied now; later changes to the base don't reach this class.
    Require(The<IObjectModel>().classes.contains(base),
            "a boss class is defined before those that are like it");
    for (const Entry& entry : DefineBossClass(base).Entries())
        Add(entry);
    return *this;
}

BossClass& BossClass::Without(LXIID iid)
{
    std::erase_if(fEntries, [=](const Entry& entry) { return entry.iid == iid; });
    return *this;
}

BossClass& BossClass::Add(Entry entry)
{
    // Keeps one entry for each ID. A replacement moves to the end, which also changes its turn in
    // ReadWriteBoss.
    Without(entry.iid).fEntries.push_back(std::move(entry));
    return *this;
}

BossClass& DefineBossClass(ClassID id, std::string_view spelling)
{
    auto& definition = The<IObjectModel>().classes[id];
    if (!definition)
        definition = std::make_shared<BossClass>();
    // The first spelling that is a constant names the class for good; until then, later calls may
    // still name it.
    if (definition->fName.empty())
        definition->fName = ConstantNamed(spelling);
    return *definition;
}

InterfacePtr<ILXUnknown> NewBoss(ClassID id)
{
    const auto& classes = The<IObjectModel>().classes;
    const auto found = classes.find(id);
    return found == classes.end() ? nullptr : Hold<ILXUnknown>(new Boss{id, found->second});
}

void TakeAway(const ILXUnknown* object, LXIID iid)
{
    // The null slot hides the class's own entry, and the old implementation stays alive until the
    // boss ends.
    RequireBoss(object).Put(iid, nullptr);
}

void ReadWriteImplementation(const ILXUnknown* object, LXIID iid, ILXStream* stream)
{
    if (detail::Implementation* implementation = RequireBoss(object).Find(iid))
        implementation->ReadWrite(stream);
}

void ReadWriteBoss(const ILXUnknown* object, ILXStream* stream)
{
    // The stream follows the order of the entries, so reading needs the same order as writing.
    // Entries that are only another name are skipped, or their implementation would go through the
    // stream twice.
    for (const BossClass::Entry& entry : RequireBoss(object).definition->Entries()) {
        if (entry.make)
            ReadWriteImplementation(object, entry.iid, stream);
    }
}

int32 DirtyCount(const ILXUnknown* object)
{
    return RequireBoss(object).dirtyCount;
}

int32 ReferenceCount(const ILXUnknown* object)
{
    return RequireBoss(object).references;
}

void SetPersistentIdentity(const ILXUnknown* object, IDataBase* dataBase, UID uid)
{
    RequireBoss(object).identity = {dataBase, uid};
}

} // namespace standin

IObjectModel* GetObjectModelInstance()
{
    return &The<IObjectModel>();
}

InterfacePtr<ILXUnknown> CreateObject(ClassID bossClass, LXIID iid, IObjectModel*)
{
    return bossClass.IsValid() ? InterfacePtr<ILXUnknown>{NewBoss(bossClass), iid} : nullptr;
}

InterfacePtr<ILXUnknown> CreateObject(IDataBase* dataBase, ClassID bossClass, LXIID iid, IObjectModel* model)
{
    auto object = CreateObject(bossClass, iid, model);
    // The data base is told only of an object that was really made; it must be a standin DataBase
    // for the cast to hold.
    if (object && dataBase)
        static_cast<DataBase*>(dataBase)->Add(object);
    return object;
}

ClassID GetClass(const ILXUnknown* object)
{
    const Boss* boss = FindBoss(object);
    return boss ? boss->classID : kInvalidClass;
}

UID GetUID(const ILXUnknown* object)
{
    const Boss* boss = FindBoss(object);
    return boss ? boss->identity.uid : kInvalidUID;
}

IDataBase* GetDataBase(const ILXUnknown* object)
{
    const Boss* boss = FindBoss(object);
    return boss ? boss->identity.dataBase : nullptr;
}

void PreDirty(ILXUnknown* boss, const ILXUnknown*, ImplementationID, bool16)
{
    // Only counts, for DirtyCount to report; an object without a boss is ignored.
    if (Boss* dirtied = FindBoss(boss))
        ++dirtied->dirtyCount;
}

void PreDirtyNoMessage(ILXUnknown* boss, const ILXUnknown* implementation, ImplementationID id,
                       bool16 allowModification)
{
    PreDirty(boss, implementation, id, allowModification);
}
