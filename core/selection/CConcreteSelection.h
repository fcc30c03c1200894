#pragma once

#include "core/plugin/Export.h"
#include "platform/host/selection/ConcreteSelection.h"

/// The base of the selection of one kind of thing. It turns the selection's changes into messages on its own
/// boss's subject, where the selection manager hears them, and empties the boss's message queue in idle time.
///
/// A subclass sets fDataBase and fOwner in its Startup, and calls SelectionHasChanged after every change.
class GIZMOTRAY_EXPORT CConcreteSelection : public CLXUnknown<IConcreteSelection> {
public:
    explicit CConcreteSelection(ILXUnknown* boss);

    IDataBase* GetDataBase() const override { return fDataBase; }
    /// A change of selection is always sent. The frequent change and then the changes of attributes follow,
    /// unless that has used up the time: then they stay queued, and the answer is false.
    bool16 BroadcastQueuedMessages(IdleTimer* timer) const override;
    void SelectionHasChanged() override;
    void SelectionHasQueuedMessages(ISelectionMessage::SelectionMessageType type) const override;
    void BroadcastToIntegratorSuite(const LXIID& suite, void* data) override;
    UIDRef GetSelectionsOwner_Temporary_DoNotUse() override { return fOwner; }
    virtual ~CConcreteSelection();

protected:
    /// Sends a message to the observers of the selection manager. The list may be null.
    virtual void SelectionChanged(ISelectionMessage::SelectionMessageType type,
                                  const SuiteBroadcastDataList* affectedSuites) const;
    /// SelectionHasChanged has found a selection where there was none.
    virtual void Activate() {}
    /// SelectionHasChanged has found the selection gone. Drops what is queued.
    virtual void Deactivate();

    IDataBase* fDataBase = nullptr;
    UIDRef fOwner;

private:
    void Send(IInternalSelectionMessage::SelectionMessageType type, LXIID suite, void* data) const;
    void Send(IInternalSelectionMessage::SelectionMessageType type, ISelectionMessage&& message) const;

    bool16 fIsActive = false;
};
