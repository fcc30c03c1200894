#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/selection/SelectionMessages.h"

#include <optional>

class IActiveContext;
class IdleTimer;

/// The selection of one kind of thing. Its boss also carries the interfaces below.
class IConcreteSelection : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x17E};

    virtual void Startup(IDataBase* dataBase, const UIDRef& owner) = 0;
    virtual void Shutdown() = 0;
    virtual IDataBase* GetDataBase() const = 0;
    /// Called in idle time. Without a timer there is time for everything; false when it ran out.
    virtual bool16 BroadcastQueuedMessages(IdleTimer* timer) const = 0;
    virtual void SelectionHasChanged() = 0;
    /// Asks for a call of BroadcastQueuedMessages.
    virtual void SelectionHasQueuedMessages(ISelectionMessage::SelectionMessageType type) const = 0;
    virtual void DeselectAll() = 0;
    virtual void SelectAll(IActiveContext* context) = 0;
    virtual bool16 SelectionExists() const = 0;
    /// Hands the data to one suite of the selection manager.
    virtual void BroadcastToIntegratorSuite(const LXIID& suite, void* data) = 0;
    virtual UIDRef GetSelectionsOwner_Temporary_DoNotUse() = 0;
    virtual InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID& suite) const = 0;
    /// Notes in the message queue that the selection has changed, and which suites that affects.
    virtual void UpdateSelectionChangedBroadcastData() = 0;
};

/// What a plug-in adds to a concrete selection's boss, under an ID of its own, to follow the document.
class ISelectionExtension : public ILXUnknown {
public:
    /// The protocols of the document that it wants to hear, if any.
    virtual std::optional<R8Vector<LXIID>> GetDocumentProtocols() const = 0;
    /// It adds to the list the suites that the change affects.
    virtual void DocumentChanged(SuiteBroadcastDataList* affected, const ClassID& selectionClass,
                                 const IDocumentBroadcastMsg* change) = 0;
};

/// Knows the extensions of a concrete selection's boss, and starts and stops the boss as a selection.
class ISelectionBossControl : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1DD};

    /// The class of the boss that a text selection hands its suites' work to; kInvalidClass for its own.
    virtual void SetTextSelectionBossClass(ClassID bossClass) = 0;
    virtual ClassID GetTextSelectionBossClass() const = 0;
    virtual void StartSelection() = 0;
    virtual void StopSelection() = 0;
    virtual bool16 IsSelectionStarted() const = 0;
    /// Tells the suites that the change concerns that the selection has changed.
    virtual void BroadcastChange(const SuiteBroadcastDataList& affected, LXIID protocol, int32 flags) = 0;

    /// An extension that is listed and absent is null.
    virtual R8Vector<InterfacePtr<ISelectionExtension>> QueryExtensions() const = 0;
    virtual LXIID GetExtensionIID(const ISelectionExtension* extension) const = 0;
    virtual InterfacePtr<ISelectionExtension> QueryExtension(LXIID iid) const = 0;
};

/// Keeps what a concrete selection is to broadcast in idle time.
class ISelectionMessageQueue : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1E3};

    /// Between these two, the boss's observer follows the document.
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    // A change of what is selected.
    virtual bool16 IsChangePending() const = 0;
    virtual void SetChangePending(bool16 pending) = 0;
    virtual SuiteBroadcastDataList& GetChangeData() = 0;
    virtual void ResetChangeData() = 0;

    virtual bool16 IsFrequentChangePending() const = 0;
    virtual void SetFrequentChangePending(bool16 pending) = 0;

    // Changes of the attributes of what is selected.
    virtual SuiteBroadcastDataList& GetAttributeChangeData() = 0;
    virtual void ResetAttributeChangeData() = 0;

    virtual void DiscardAll() = 0;
    /// What a pass that was not cut short answers: whether nothing is left.
    virtual bool16 FinishIdlePass() = 0;

    /// The list to which extensions add; null while changes of the document are of no interest.
    virtual SuiteBroadcastDataList* GetDataForExtensions() = 0;
    /// Extensions are about to hear of a change of the document.
    virtual void NoteDocumentChange() = 0;
};

using ITextSelectionObserverControl = ISelectionMessageQueue;
