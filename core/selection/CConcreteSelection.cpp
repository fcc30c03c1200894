/*
 * Turns changes of a selection into internal messages on its own boss. SelectionHasChanged sends
 * at once, while BroadcastQueuedMessages empties the queue that stands on the same boss, in the
 * order selection, frequent, attributes. Both lead to Send, which wraps the message and broadcasts
 * it under the class of this boss.
 */
#include "core/selection/CConcreteSelection.h"

#include "platform/host/IdleTasks.h"

CConcreteSelection::CConcreteSelection(ILXUnknown* boss) : CLXUnknown(boss) {}

CConcreteSelection::~CConcreteSelection() = default;

bool16 CConcreteSelection::BroadcastQueuedMessages(IdleTimer* timer) const
{
    const InterfacePtr<ISelectionMessageQueue> queue{this};
    if (!queue)
        return true;

    // The message points into the queue's own list, so the list is reset after sending, not
    // before. A timer that then reads 0 ends the pass with the other two kinds still queued; a
    // null timer sets no limit.
    if (queue->IsChangePending()) {
        SelectionChanged(ISelectionMessage::kSelectionChanged, &queue->GetChangeData());
        queue->ResetChangeData();
        queue->SetChangePending(false);
        if (timer && (*timer)() == 0)
            return false;
    }

    if (queue->IsFrequentChangePending()) {
        SelectionChanged(ISelectionMessage::kFrequentChange, nullptr);
        queue->SetFrequentChangePending(false);
    }

    if (const SuiteBroadcastDataList& affected = queue->GetAttributeChangeData(); !affected.empty())
        SelectionChanged(ISelectionMessage::kAttributeChanged, &affected);
    queue->ResetAttributeChangeData();

    return queue->FinishIdlePass();
}

void CConcreteSelection::SelectionHasChanged()
{
    // Keeps this object alive while observers react to the broadcast.
    const auto self = Hold(this);
    const InterfacePtr<ISelectionMessageQueue> queue{this};
    const SuiteBroadcastDataList* affected = queue ? &queue->GetChangeData() : nullptr;
    const bool16 exists = SelectionExists();
    Send(IInternalSelectionMessage::kHasChanged,
         SelectionMessage{ISelectionMessage::kSelectionChanged, affected});

    // Activate and Deactivate run on a transition: with fIsActive false, a first selection
    // activates, and a further change that still finds one returns here.
    if (std::exchange(fIsActive, exists) == exists)
        return;
    if (exists)
        Activate();
    else
        Deactivate();
}

void CConcreteSelection::SelectionHasQueuedMessages(ISelectionMessage::SelectionMessageType type) const
{
    Send(IInternalSelectionMessage::kHasQueuedMessages, SelectionMessage{type, nullptr});
}

void CConcreteSelection::BroadcastToIntegratorSuite(const LXIID& suite, void* data)
{
    Send(IInternalSelectionMessage::kForIntegratorSuite, suite, data);
}

void CConcreteSelection::SelectionChanged(ISelectionMessage::SelectionMessageType type,
                                          const SuiteBroadcastDataList* affectedSuites) const
{
    Send(IInternalSelectionMessage::kForObservers, SelectionMessage{type, affectedSuites});
}

void CConcreteSelection::Deactivate()
{
    if (InterfacePtr<ISelectionMessageQueue> queue{this})
        queue->DiscardAll();
}

void CConcreteSelection::Send(IInternalSelectionMessage::SelectionMessageType type, LXIID suite,
                              void* data) const
{
    const ClassID sender = GetClass(this);
    // The message lives on the stack, so a receiver may use it only during the broadcast.
    InternalSelectionMessage message{type, suite, data, sender};
    Broadcast(this, sender, kInternalSelectionProtocol, static_cast<IInternalSelectionMessage*>(&message));
}

void CConcreteSelection::Send(IInternalSelectionMessage::SelectionMessageType type,
                              ISelectionMessage&& message) const
{
    Send(type, kInvalidInterfaceID, &message);
}
