/*
 * Keeps the observers attached to a subject and tells those of a protocol about a change, at once
 * through Change and again on idle through ChangeInDataBase. Both deliveries run through
 * ForEachObserver, which copes with attachments that change during the calls. Until the idle
 * delivery, fPending holds the merged data of each protocol. Silencing stops new broadcasts but
 * not a lazy delivery already posted.
 */
#include "standin/host/Subject.h"

#include "platform/host/R8Vector.h"
#include "standin/host/EventLoop.h"

namespace standin {

namespace {

R8Vector<ISubject::AttachmentKind> SingleKindsOf(ISubject::AttachmentKind kind)
{
    if (kind == ISubject::kRegularAndLazy)
        return {ISubject::kRegular, ISubject::kLazy};
    return {kind};
}

} // namespace

void Subject::AttachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol, LXIID attachIID)
{
    // Serials grow and entries are appended, so the list stays sorted by serial, as the binary
    // search in ForEachObserver needs.
    for (AttachmentKind single : SingleKindsOf(kind))
        fAttachments.push_back({single, observer, protocol, attachIID, ++fLastSerial});
}

void Subject::DetachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol, LXIID attachIID)
{
    for (AttachmentKind single : SingleKindsOf(kind)) {
        // Removes just the earliest match of each kind, so an observer attached twice stays
        // attached once.
        if (const auto found = Find(single, observer, protocol, attachIID); found != fAttachments.end())
            fAttachments.erase(found);
    }
}

bool16 Subject::IsAttached(AttachmentKind kind, const IObserver* observer, LXIID protocol,
                           LXIID attachIID) const
{
    return std::ranges::all_of(SingleKindsOf(kind), [&](AttachmentKind single) {
        return Find(single, observer, protocol, attachIID) != fAttachments.end();
    });
}

void Subject::Change(ClassID change, LXIID protocol, void* changedBy)
{
    if (fSilent)
        return;
    ForEachObserver(kRegular, protocol,
                    [&](IObserver* observer) { observer->Update(change, this, protocol, changedBy); });
}

void Subject::ChangeInDataBase(IDataBase*, ClassID change, LXIID protocol, void* changedBy,
                               std::unique_ptr<LazyNotificationData> lazyData)
{
    if (fSilent)
        return;

    // If the protocol already has an entry, try_emplace leaves lazyData unmoved, so it can still
    // be absorbed below.
    const auto [pending, isFirst] = fPending.try_emplace(protocol, std::move(lazyData));
    if (isFirst) {
        // Only the first change posts a task, so three changes before idle give one LazyUpdate.
        // The weak pointer lets the subject end in the meantime.
        The<EventLoop>().PostForIdle([subject = WeakPtr<Subject>{this}, protocol] {
            if (subject.Get())
                subject.Get()->DeliverLazily(protocol);
        });
    } else if (pending->second && lazyData) {
        pending->second->Absorb(*lazyData);
    } else {
        // If either side has no data, the merged data would be incomplete, so the observers get
        // null, whatever later changes bring before the delivery.
        pending->second = nullptr;
    }
    Change(change, protocol, changedBy);
}

int32 Subject::CountAttachments() const
{
    // Observers that have ended leave their entries in the list, with a null pointer, and are not
    // counted.
    return std::ranges::count_if(fAttachments, [](const Attachment& each) { return each.observer.Get(); });
}

auto Subject::Find(AttachmentKind kind, const IObserver* observer, LXIID protocol, LXIID attachIID) const
    -> std::vector<Attachment>::const_iterator
{
    return std::ranges::find_if(fAttachments, [&](const Attachment& each) {
        return each.kind == kind && each.observer.Get() == observer && each.protocol == protocol &&
               each.attachIID == attachIID;
    });
}

void Subject::ForEachObserver(AttachmentKind kind, LXIID protocol, const std::function<void(IObserver*)>& tell)
{
    // Serials are gathered because a called observer can change the vector, which would invalidate
    // iterators.
    R8Vector<uint32> serials;
    for (const Attachment& each : fAttachments) {
        if (each.kind == kind && each.protocol == protocol)
            serials.push_back(each.serial);
    }

    // Keeps the subject alive to the end of the loop, even if an observer drops the last other
    // reference.
    const auto self = Hold(this);
    for (uint32 serial : serials) {
        const auto attachment = std::ranges::lower_bound(fAttachments, serial, {}, &Attachment::serial);
        // A different serial at this place means that the attachment was removed by an earlier
        // call.
        if (attachment == fAttachments.end() || attachment->serial != serial)
            continue;
        if (const auto observer = Hold(attachment->observer.Get()); observer && observer->IsEnabled())
            tell(observer);
    }
}

void Subject::DeliverLazily(LXIID protocol)
{
    // The entry is taken out before anyone is told, so a change made inside LazyUpdate starts a
    // new entry and posts its own delivery.
    const auto data = std::move(fPending.extract(protocol).mapped());
    ForEachObserver(kLazy, protocol,
                    [&](IObserver* observer) { observer->LazyUpdate(this, protocol, data.get()); });
}

int32 CountAttachments(const ILXUnknown* object)
{
    const Subject* subject = As<Subject>(object);
    return subject ? subject->CountAttachments() : 0;
}

} // namespace standin
