/*
 * Connects concrete selections with a selection manager and carries their news to the manager's
 * observers. A concrete selection broadcasts an internal message on its own subject; the relay on
 * the manager receives it and either passes it on at once under another protocol or has the
 * selection empty its queue in idle time. The queue on each concrete selection keeps the pending
 * flags and data until then. A manager is found through the active context, a view or the owner
 * under which a selection was added.
 */
#include "standin/host/selection/Selection.h"

#include "platform/host/Document.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/EventLoop.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "standin/host/text/TextSelection.h"

namespace standin {

namespace {

/// The ear of a selection manager on its concrete selections.
class SelectionRelay : public CObserver {
public:
    static constexpr LXIID kIID = LXIID::Named("SelectionRelay");

    using CObserver::CObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID&, void* changedBy) override
    {
        // The cast from void* checks nothing, so a sender must pass a pointer already converted to
        // IInternalSelectionMessage, as BroadcastChange does.
        const auto& message = *static_cast<IInternalSelectionMessage*>(changedBy);
        const auto relay = [&](LXIID protocol) { Broadcast(this, change, protocol, message.GetMessageW()); };
        // The subject stands on the boss of the concrete selection that sent the message, so
        // querying it yields the sender.
        const InterfacePtr<IConcreteSelection> selection{subject};

        switch (message.GetMessageType()) {
        case IInternalSelectionMessage::kForObservers: return relay(kSelectionMessageProtocol);
        // The message itself names the protocol here: what an extension broadcasts for a suite's
        // ID reaches the manager's observers under that same ID.
        case IInternalSelectionMessage::kForIntegratorSuite: return relay(message.GetASB_SuiteIID());
        case IInternalSelectionMessage::kHasQueuedMessages: return EmptyQueueWhenIdle(selection.Get());
        case IInternalSelectionMessage::kHasChanged: {
            // Only a text selection has a last change to hand over; for others the highlight
            // message carries null.
            const auto* text = As<TextSelectionData>(Peek<ITextSelectionData>(subject));
            SelectionHighlightChange highlight{text ? text->GetLastChange() : nullptr};
            Broadcast(this, change, kHighlightMessageProtocol,
                      static_cast<ISelectionHighlightMessage*>(&highlight));
            // A selection that has become empty drops its queue, so that news cannot wait for idle time.
            if (!selection->SelectionExists())
                return relay(kSelectionMessageProtocol);
            // A selection that still exists sends its highlight now and the rest when idle.
            return EmptyQueueWhenIdle(selection.Get());
        }
        }
    }

private:
    static void EmptyQueueWhenIdle(WeakPtr<IConcreteSelection> weak)
    {
        // The task keeps only a weak pointer, so a selection that ends before idle time is skipped
        // and not kept alive by the event loop. Once the task runs, Hold keeps the selection alive
        // until the broadcast is over.
        The<EventLoop>().PostForIdle([weak] {
            if (const auto selection = Hold(weak.Get()))
                selection->BroadcastQueuedMessages(/*timer=*/nullptr);
        });
    }
};

class MessageQueue : public CLXUnknown<ISelectionMessageQueue> {
public:
    using CLXUnknown::CLXUnknown;

    void Startup() override
    {
        // The observer is optional: a boss without an IObserver starts and shuts down without
        // attaching anything.
        if (InterfacePtr<IObserver> observer{this})
            observer->AutoAttach();
    }

    void Shutdown() override
    {
        if (InterfacePtr<IObserver> observer{this})
            observer->AutoDetach();
    }

    bool16 IsChangePending() const override { return fChangeIsPending; }
    void SetChangePending(bool16 pending) override { fChangeIsPending = pending; }
    SuiteBroadcastDataList& GetChangeData() override { return fChangeData; }
    void ResetChangeData() override { fChangeData.clear(); }
    bool16 IsFrequentChangePending() const override { return fFrequentChangeIsPending; }
    void SetFrequentChangePending(bool16 pending) override { fFrequentChangeIsPending = pending; }
    SuiteBroadcastDataList& GetAttributeChangeData() override { return fAttributeData; }
    void ResetAttributeChangeData() override { fAttributeData.clear(); }

    void DiscardAll() override
    {
        // Flags and lists go together. A flag left set would keep FinishIdlePass false although
        // there is no data left to send.
        fChangeIsPending = fFrequentChangeIsPending = false;
        ResetChangeData();
        ResetAttributeChangeData();
    }

    // True once neither kind of change is pending; with only the frequent one set it is still
    // false. It reports and clears nothing.
    bool16 FinishIdlePass() override { return !fChangeIsPending && !fFrequentChangeIsPending; }

    SuiteBroadcastDataList* GetDataForExtensions() override
    {
        // Extensions get the queue's own list, not a copy, and null once the selection is empty,
        // so a caller has to test the pointer.
        return Peek<IConcreteSelection>(this)->SelectionExists() ? &fAttributeData : nullptr;
    }

    void NoteDocumentChange() override
    {
        // The concrete selection is told, and no flag is set here.
        Peek<IConcreteSelection>(this)->SelectionHasQueuedMessages(ISelectionMessage::kAttributeChanged);
    }

private:
    SuiteBroadcastDataList fChangeData;
    SuiteBroadcastDataList fAttributeData;
    bool fChangeIsPending = false;
    bool fFrequentChangeIsPending = false;
};

/// Which selection manager serves the concrete selections of each owner.
struct SelectionOwners : HostState {
    void LetGo() override { owners.clear(); }

    // One owner may have several entries. The pointers are weak, so an entry can outlast its
    // manager; entries stay until LetGo.
    std::vector<std::pair<UIDRef, WeakPtr<ISelectionManager>>> owners;
};

class SelectionUtils : public CLXUnknown<ISelectionUtils> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ISelectionManager> QueryActiveSelectionManager() const override
    {
        return InterfacePtr<ISelectionManager>{
            Session()->GetActiveContext()->GetContextInterface(ISelectionManager::kIID)};
    }

    InterfacePtr<ISelectionManager> QueryViewSelectionManager(const IControlView* view) const override
    {
        const auto owner = QueryOwnOrEnclosing<IViewSelectionOwner>(view);
        return owner ? owner->QuerySelection() : nullptr;
    }

    InterfacePtr<ILXUnknown> QuerySelectionInterface(LXIID iid, ISelectionManager* selection) const override
    {
        // Null stands for the active selection manager.
        return InterfacePtr<ILXUnknown>{selection ? Hold(selection) : QueryActiveSelectionManager(), iid};
    }

    InterfacePtr<IItemSelection> QueryItemSelection(ISelectionManager* selection) const override
    {
        // There is no fallback to the active manager here, unlike in QuerySelectionInterface.
        const SelectionManager* manager = As<SelectionManager>(selection);
        return InterfacePtr<IItemSelection>{manager ? manager->Find(kLayoutSelectionBoss) : nullptr};
    }

    InterfacePtr<IPathPointSelection> QueryPathPointSelection(ISelectionManager* selection) const override
    {
        return InterfacePtr<IPathPointSelection>{QueryItemSelection(selection)};
    }

    InterfacePtr<IDocument> QueryDocument(IDataBase* dataBase) const override
    {
        return QueryDocumentOf(dataBase);
    }

    ISelectionManager* GetHandlerSelectionContext(const IEventHandler* handler) const override
    {
        // The temporary that holds the manager is gone on return, so the caller gets a pointer it
        // does not own. It is good only as long as something else, such as the view's selection
        // owner, keeps the manager.
        return QueryViewSelectionManager(InterfacePtr<IControlView>{handler}).Get();
    }

    InterfacePtr<ILXUnknown> QueryOwnerSelectionBoss(const UIDRef& owner) const override
    {
        // Searched from the newest entry back, passing over managers that have ended. With entries
        // (A, first) and (A, second), owner A gets the second, and the first again once the second
        // is gone.
        for (const auto& [each, manager] : std::views::reverse(The<SelectionOwners>().owners)) {
            if (each == owner && manager.Get())
                return InterfacePtr<ILXUnknown>{manager.Get()};
        }
        return nullptr;
    }
};

} // namespace

SelectionManager::~SelectionManager()
{
    // The members are destroyed only after this body, so each selection is still held while it
    // shuts down.
    for (const auto& selection : fSelections)
        selection->Shutdown();
}

void SelectionManager::Add(IConcreteSelection* selection, const UIDRef& owner)
{
    // The order matters: the relay is attached and the owner recorded before Startup, so that
    // messages sent while starting are relayed and a lookup by owner already succeeds. The
    // database is handed over here too, so SetDataBase has to come before the first Add.
    fSelections.push_back(Hold(selection));
    Peek<ISubject>(selection)->AttachObserver(Peek<SelectionRelay>(this), kInternalSelectionProtocol,
                                              SelectionRelay::kIID);
    if (owner.IsValid())
        The<SelectionOwners>().owners.emplace_back(owner, this);
    selection->Startup(fDataBase, owner);
}

IConcreteSelection* SelectionManager::Find(ClassID selectionClass) const
{
    // If two selections of one class were added, the earlier one is found.
    const auto found = std::ranges::find(fSelections, selectionClass, GetClass);
    return found == fSelections.end() ? nullptr : found->Get();
}

void SelectionManager::DeselectAll(const R8Vector<ClassID>* keptClasses)
{
    // Walks a copy, since deselecting sends messages whose receivers may add a selection to this
    // manager and so invalidate the iterators. A null list of kept classes deselects everything; a
    // list with kLayoutSelectionBoss spares the selection of that class.
    for (const auto& selection : std::vector{fSelections}) {
        if (!keptClasses || IndexIn(*keptClasses, GetClass(selection)) == kNotFound)
            selection->DeselectAll();
    }
}

R8Vector<InterfacePtr<ISelectionExtension>> SelectionExtensions::QueryExtensions() const
{
    R8Vector<InterfacePtr<ISelectionExtension>> extensions;
    for (const LXIID iid : fIIDs)
        extensions.push_back(QueryExtension(iid));
    return extensions;
}

LXIID SelectionExtensions::GetExtensionIID(const ISelectionExtension* extension) const
{
    // Extensions are compared by address after a fresh query for each listed ID, so one from
    // another boss is not found and gives kInvalidInterfaceID. If one object is listed under two
    // IDs, the one added first is returned.
    const auto found = std::ranges::find_if(fIIDs, [&](LXIID iid) { return QueryExtension(iid) == extension; });
    return found == fIIDs.end() ? kInvalidInterfaceID : *found;
}

InterfacePtr<ISelectionExtension> SelectionExtensions::QueryExtension(LXIID iid) const
{
    // Asks the boss directly without looking at the list, so an interface that was never added as
    // an extension is returned too.
    return InterfacePtr<ISelectionExtension>{this, iid};
}

void SelectionExtensions::StartSelection()
{
    fIsStarted = true;
}

void SelectionExtensions::StopSelection()
{
    fIsStarted = false;
}

void SelectionExtensions::BroadcastChange(const SuiteBroadcastDataList& affected, LXIID protocol, int32)
{
    // The message and its pointer to the caller's list are good only during the broadcast; a
    // receiver that needs the data later must copy it. The const_cast merely fits the message's
    // parameter type.
    InternalSelectionMessage message{IInternalSelectionMessage::kForIntegratorSuite, protocol,
                                     const_cast<SuiteBroadcastDataList*>(&affected), GetClass(this)};
    // Converted to the interface first, because the relay casts the void* back to exactly that
    // type.
    Broadcast(this, GetClass(this), kInternalSelectionProtocol,
              static_cast<IInternalSelectionMessage*>(&message));
}

InterfacePtr<SelectionManager> NewSelectionManager(IDataBase* dataBase, ClassID bossClass)
{
    auto manager = CreateObject<SelectionManager>(bossClass);
    manager->SetDataBase(dataBase);
    return manager;
}

void SetActiveSelection(const ISelectionManager* selection)
{
    As<ActiveContext>(Session()->GetActiveContext())->SetContextInterface(ISelectionManager::kIID, selection);
}

void InstallSelection()
{
    // Both bosses need a subject: that of the concrete selection feeds the relay, and that of the
    // manager feeds the observers outside.
    DefineBoss(kSelectionManagerBoss).With<SelectionManager>().With<SelectionRelay>().With<Subject>();
    DefineBoss(kConcreteSelectionBoss).With<Subject>().With<MessageQueue>().With<SelectionExtensions>();
    DefineBoss(kUtilsBoss).With<SelectionUtils>();
}

} // namespace standin
