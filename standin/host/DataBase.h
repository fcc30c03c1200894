#pragma once

#include "platform/host/DataBase.h"
#include "standin/host/MemoryStream.h"

#include <unordered_map>

namespace standin {

/// A database in memory. It holds each object's boss until that is purged, and then its bytes.
class DataBase final : public IDataBase {
public:
    DataBase() = default;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;
    ~DataBase() { Clear(); }

    /// Deletes every object.
    void Clear();
    /// Makes the boss a persistent object: under a new UID, or under the one it had before it was deleted.
    UID Add(const ILXUnknown* object, UID uid = kInvalidUID);
    void SetAnchorUID(UID uid) { fAnchor = uid; }
    bool IsInTrackingMode() const { return fTrackingDepth > 0; }

    /// An object that is still being read counts as absent.
    InterfacePtr<ILXUnknown> Instantiate(UID uid, LXIID iid) override;
    ClassID GetClass(UID uid) const override;
    UID GetAnchorUID() const override { return fAnchor; }
    /// Writes the object, so that the next Instantiate reads it into a new boss.
    void Purge(UID uid) override;
    void DeleteUID(UID uid) override;
    void EnterTrackingMode() override { ++fTrackingDepth; }
    void LeaveTrackingMode() override { --fTrackingDepth; }

private:
    struct Object {
        ClassID bossClass;
        InterfacePtr<ILXUnknown> boss;
        Bytes stored{};
        bool isBeingRead = false;
    };

    void Read(UID uid, Object& object);

    std::unordered_map<UID, Object> fObjects;
    uint32 fLastUID = 0;
    UID fAnchor;
    int32 fTrackingDepth = 0;
};

} // namespace standin
