#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Subject.h"

#include <boost/shared_ptr.hpp>

/// On a selection manager's subject; the data is an ISelectionMessage.
inline constexpr LXIID kSelectionMessageProtocol{0x184};
/// On a concrete selection's subject; the data is an IInternalSelectionMessage.
inline constexpr LXIID kInternalSelectionProtocol{0x18D};
/// On a selection manager's subject, as soon as what is highlighted changes.
inline constexpr LXIID kHighlightMessageProtocol{0x197};

/// What one suite has to say about a change. Each suite derives its own.
class SelectionSuiteData {
public:
    virtual ~SelectionSuiteData() = default;
};

/// The suites that a change affected, each with its data or none.
using SuiteBroadcastDataList = R8Vector<KeyValuePair<LXIID, boost::shared_ptr<SelectionSuiteData>>>;

class ISelectionMessage {
public:
    enum SelectionMessageType : int32 { kSelectionChanged = 0, kAttributeChanged = 1, kFrequentChange = 2 };

    virtual SelectionMessageType GetMessageType() const = 0;
    virtual bool16 WasSuiteAffected(const LXIID& suite) const = 0;
    // These two may answer null.
    virtual SelectionSuiteData* GetSuiteBroadcastData(const LXIID& suite) const = 0;
    virtual const SuiteBroadcastDataList* GetSuiteBroadcastDataList() const = 0;
    virtual ~ISelectionMessage() = default;
};

/// The list, which may be null, must outlive the message.
class SelectionMessage : public ISelectionMessage {
public:
    SelectionMessage(SelectionMessageType type, const SuiteBroadcastDataList* list) : fType(type), fList(list)
    {
    }

    SelectionMessageType GetMessageType() const override { return fType; }
    bool16 WasSuiteAffected(const LXIID& suite) const override;
    SelectionSuiteData* GetSuiteBroadcastData(const LXIID& suite) const override;
    const SuiteBroadcastDataList* GetSuiteBroadcastDataList() const override { return fList; }

private:
    SelectionMessageType fType;
    const SuiteBroadcastDataList* fList;
};

/// What a concrete selection tells the selection manager that it serves.
class IInternalSelectionMessage {
public:
    /// All but kForIntegratorSuite carry an ISelectionMessage.
    enum SelectionMessageType : int32 {
        kForObservers = 0,
        kForIntegratorSuite = 1,
        kHasChanged = 2,
        kHasQueuedMessages = 3,
    };

    virtual SelectionMessageType GetMessageType() const = 0;
    /// The suite of the selection manager that the message is for, if any.
    virtual LXIID GetASB_SuiteIID() const = 0;
    virtual void* GetMessageW() const = 0;
    /// The boss class of the concrete selection.
    virtual ClassID GetCSB_ClassID() const = 0;
    virtual ~IInternalSelectionMessage() = default;
};

class InternalSelectionMessage : public IInternalSelectionMessage {
public:
    InternalSelectionMessage(SelectionMessageType type, LXIID suite, void* message, ClassID sender)
        : fType(type), fSuite(suite), fMessage(message), fSender(sender)
    {
    }

    SelectionMessageType GetMessageType() const override { return fType; }
    LXIID GetASB_SuiteIID() const override { return fSuite; }
    void* GetMessageW() const override { return fMessage; }
    ClassID GetCSB_ClassID() const override { return fSender; }

private:
    SelectionMessageType fType;
    LXIID fSuite;
    void* fMessage;
    ClassID fSender;
};

/// A change of a document, as its subject announced it.
class IDocumentBroadcastMsg {
public:
    virtual void SetData(ClassID change, ISubject* subject, LXIID protocol, void* changedBy) = 0;
    virtual ClassID GetClassID() const = 0;
    virtual ISubject* GetSubject() const = 0;
    virtual LXIID GetLXIID() const = 0;
    virtual void* GetVoidStar() const = 0;
    virtual ~IDocumentBroadcastMsg() = default;
};

class DocumentBroadcastMsg : public IDocumentBroadcastMsg {
public:
    void SetData(ClassID change, ISubject* subject, LXIID protocol, void* changedBy) override;
    ClassID GetClassID() const override { return fChange; }
    ISubject* GetSubject() const override { return fSubject; }
    LXIID GetLXIID() const override { return fProtocol; }
    void* GetVoidStar() const override { return fChangedBy; }

private:
    ClassID fChange;
    ISubject* fSubject = nullptr;
    LXIID fProtocol;
    void* fChangedBy = nullptr;
};
