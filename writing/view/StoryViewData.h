#pragma once

#include "core/plugin/Export.h"
#include "platform/host/text/GalleyData.h"

/// Keeps the story of a view. A subclass supplies the counting, as the boss's other implementations do.
class GIZMOTRAY_EXPORT BaseStoryRefData : public IStoryRefData {
public:
    BaseStoryRefData() = default;
    BaseStoryRefData(const BaseStoryRefData&) = default;

    UIDRef GetStoryRef() const override { return {fDataBase, fStoryUID}; }
    void SetStoryRef_(const UIDRef& story) override;

protected:
    ~BaseStoryRefData() = default;

private:
    IDataBase* fDataBase = nullptr;
    UID fStoryUID;
};

/// Keeps the story thread that a view shows, and the view's snapshot keeps it too.
///
/// Showing a thread of another dictionary, or another thread, turns the view's widget model reference to the
/// root of the thread's database; SnapshotReadWrite takes the database back from that reference.
class GIZMOTRAY_EXPORT BaseStoryThreadData : public CViewInterface<IStoryThreadData> {
public:
    using CViewInterface::CViewInterface;
    BaseStoryThreadData(const BaseStoryThreadData&) = default;
    BaseStoryThreadData& operator=(const BaseStoryThreadData&) = default;

    UID GetStoryThreadDictUID() const override { return fStoryThreadDictUID; }
    int32 GetStoryThreadKey() const override { return fStoryThreadKey; }
    IDataBase* GetStoryThreadDatabase() const override { return fStoryThreadDataBase; }
    void Set(UID dictionary, int32 key, IDataBase* dataBase) override;
    /// Forgets the thread. The view does not count as changed.
    void ResetView(ImplementationID) override;

    /// Moves the dictionary's UID and then the key.
    void SnapshotReadWrite(ILXStream* stream, ImplementationID);

private:
    static constexpr int32 kNoKey = -1;

    UID fStoryThreadDictUID;
    int32 fStoryThreadKey = kNoKey;
    /// Not counted.
    IDataBase* fStoryThreadDataBase = nullptr;
};
