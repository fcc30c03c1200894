#pragma once

#include "platform/host/Subject.h"
#include "standin/host/Bosses.h"

#include <map>

namespace standin {

/// An observer may attach, detach or end inside a broadcast: one that has left is not called, and one that
/// has joined waits for the next. Each attachment counts, so an observer attached twice hears twice.
class Subject : public CLXUnknown<ISubject> {
public:
    using CLXUnknown::CLXUnknown;
    using ISubject::AttachObserver;
    using ISubject::DetachObserver;
    using ISubject::IsAttached;

    void AttachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol,
                        LXIID attachIID = IObserver::kIID) override;
    void DetachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol,
                        LXIID attachIID = IObserver::kIID) override;
    bool16 IsAttached(AttachmentKind kind, const IObserver* observer, LXIID protocol,
                      LXIID attachIID = IObserver::kIID) const override;
    void Change(ClassID change, LXIID protocol, void* changedBy = nullptr) override;
    void ChangeInDataBase(IDataBase* dataBase, ClassID change, LXIID protocol, void* changedBy = nullptr,
                          std::unique_ptr<LazyNotificationData> lazyData = nullptr) override;
    void Silence(bool16 silent) override { fSilent = silent; }
    bool16 IsSilenced() const override { return fSilent; }

    /// An attachment of both kinds counts as two.
    int32 CountAttachments() const;

private:
    struct Attachment {
        /// Regular or lazy, never both.
        AttachmentKind kind;
        WeakPtr<IObserver> observer;
        LXIID protocol;
        LXIID attachIID;
        uint32 serial;
    };

    std::vector<Attachment>::const_iterator Find(AttachmentKind kind, const IObserver* observer, LXIID protocol,
                                                 LXIID attachIID) const;
    void ForEachObserver(AttachmentKind kind, LXIID protocol, const std::function<void(IObserver*)>& tell);
    void DeliverLazily(LXIID protocol);

    std::vector<Attachment> fAttachments;
    uint32 fLastSerial = 0;
    std::map<LXIID, std::unique_ptr<LazyNotificationData>> fPending;
    bool fSilent = false;
};

/// How many attachments the subject of the object's boss has.
int32 CountAttachments(const ILXUnknown* object);

} // namespace standin
