#pragma once

#include "platform/host/Unknown.h"

#include <memory>

class IDataBase;
class ISubject;

/// What a lazy observer is told of all the changes on one protocol since it last heard.
class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;
    /// Takes in the data of a later change on the same protocol.
    virtual void Absorb(const LazyNotificationData& later) = 0;
};

class IObserver : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x11A};

    /// A subject changed. What changedBy points to depends on the protocol, and belongs to the sender.
    virtual void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) = 0;
    /// Attaches to the subjects of interest. The toolkit calls it when the observer's widget appears.
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    /// The ID under which this observer stands on its boss.
    virtual void SetAttachIID(const LXIID& iid) = 0;
    virtual const LXIID& GetAttachIID() const = 0;
    /// Subjects pass over an observer that is not enabled.
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
    /// A subject changed, once or more, some time ago. Without data, anything may have changed.
    virtual void LazyUpdate(ISubject* subject, const LXIID& protocol, const LazyNotificationData* data) = 0;
};

/// The base of observers: enabled, and attached to nothing until a subclass says otherwise.
class CObserver : public CLXUnknown<IObserver> {
public:
    explicit CObserver(ILXUnknown* boss, const LXIID& attachIID = IObserver::kIID)
        : CLXUnknown(boss), fAttachIID(attachIID)
    {
    }

    void AutoAttach() override {}
    void AutoDetach() override {}
    void SetAttachIID(const LXIID& iid) override { fAttachIID = iid; }
    const LXIID& GetAttachIID() const override { return fAttachIID; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled; }
    bool16 IsEnabled() const override { return fEnabled; }
    void LazyUpdate(ISubject*, const LXIID&, const LazyNotificationData*) override {}
    virtual ~CObserver() = default;

private:
    LXIID fAttachIID;
    bool16 fEnabled = true;
};

/// Tells observers of its boss's changes. It holds no reference to them.
class ISubject : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x119};

    enum AttachmentKind : int32 {
        kRegular = 0, ///< Update, inside the call that announces the change.
        kLazy = 1,    ///< LazyUpdate, in idle time.
        kRegularAndLazy = 2,
    };

    virtual void AttachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol,
                                LXIID attachIID = IObserver::kIID) = 0;
    virtual void DetachObserver(AttachmentKind kind, IObserver* observer, LXIID protocol,
                                LXIID attachIID = IObserver::kIID) = 0;
    virtual bool16 IsAttached(AttachmentKind kind, const IObserver* observer, LXIID protocol,
                              LXIID attachIID = IObserver::kIID) const = 0;

    /// Calls Update on the protocol's regular observers before it returns.
    virtual void Change(ClassID change, LXIID protocol, void* changedBy = nullptr) = 0;
    /// A change to a database's content: as Change, and the lazy observers hear of it later.
    virtual void ChangeInDataBase(IDataBase* dataBase, ClassID change, LXIID protocol,
                                  void* changedBy = nullptr,
                                  std::unique_ptr<LazyNotificationData> lazyData = nullptr) = 0;
    /// A silenced subject drops its changes.
    virtual void Silence(bool16 silent) = 0;
    virtual bool16 IsSilenced() const = 0;

    void AttachObserver(IObserver* observer, LXIID protocol, LXIID attachIID = IObserver::kIID)
    {
        AttachObserver(kRegular, observer, protocol, attachIID);
    }

    void DetachObserver(IObserver* observer, LXIID protocol, LXIID attachIID = IObserver::kIID)
    {
        DetachObserver(kRegular, observer, protocol, attachIID);
    }

    bool16 IsAttached(const IObserver* observer, LXIID protocol, LXIID attachIID = IObserver::kIID) const
    {
        return IsAttached(kRegular, observer, protocol, attachIID);
    }
};

/// Announces a change through the subject of the object's boss, if it has one.
inline void Broadcast(const ILXUnknown* object, ClassID change, LXIID protocol, void* changedBy = nullptr)
{
    if (InterfacePtr<ISubject> subject{object})
        subject->Change(change, protocol, changedBy);
}
