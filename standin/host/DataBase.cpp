/*
 * Maps UIDs to objects that exist as a live boss, as stored bytes, or both. Purge writes the boss
 * to bytes and lets it go; the next Instantiate makes a new boss of the recorded class and reads
 * the bytes into it. A boss that leaves the database loses its persistent identity.
 */
#include "standin/host/DataBase.h"

#include "standin/host/Bosses.h"

namespace standin {

namespace {

/// Others may go on holding the boss, which must not lead them back to the database.
void Disown(InterfacePtr<ILXUnknown> boss)
{
    if (boss)
        SetPersistentIdentity(boss, nullptr, kInvalidUID);
}

} // namespace

void DataBase::Clear()
{
    // Starts from the beginning each time, since letting a boss go may change the map.
    while (!fObjects.empty())
        DeleteUID(fObjects.begin()->first);
}

UID DataBase::Add(const ILXUnknown* object, UID uid)
{
    if (!uid.IsValid())
        uid = UID{++fLastUID};
    fObjects[uid] = {::GetClass(object), InterfacePtr<ILXUnknown>{object}};
    SetPersistentIdentity(object, this, uid);
    return uid;
}

InterfacePtr<ILXUnknown> DataBase::Instantiate(UID uid, LXIID iid)
{
    const auto found = fObjects.find(uid);
    // Objects that refer to each other could otherwise read one another without end: if reading A
    // asks for B, and B asks for A, B gets null.
    if (found == fObjects.end() || found->second.isBeingRead)
        return nullptr;

    Object& object = found->second;
    if (!object.boss)
        Read(uid, object);
    return InterfacePtr<ILXUnknown>{object.boss, iid};
}

ClassID DataBase::GetClass(UID uid) const
{
    const auto found = fObjects.find(uid);
    return found == fObjects.end() ? kInvalidClass : found->second.bossClass;
}

void DataBase::Purge(UID uid)
{
    const auto found = fObjects.find(uid);
    if (found == fObjects.end() || !found->second.boss)
        return;

    MemoryStream stream;
    ReadWriteBoss(found->second.boss, &stream);
    found->second.stored = stream.GetBytes();
    Disown(std::move(found->second.boss));
}

void DataBase::DeleteUID(UID uid)
{
    // The entry leaves the map before its boss is let go, so code that runs then no longer finds
    // the UID.
    if (auto removed = fObjects.extract(uid))
        Disown(std::move(removed.mapped().boss));
}

void DataBase::Read(UID uid, Object& object)
{
    object.boss = NewBoss(object.bossClass);
    // Set before the reading, so that implementations can already ask for their database and UID.
    SetPersistentIdentity(object.boss, this, uid);

    MemoryStream stream{object.stored};
    object.isBeingRead = true;
    ReadWriteBoss(object.boss, &stream);
    object.isBeingRead = false;
}

} // namespace standin
