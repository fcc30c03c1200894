#pragma once

#include "core/plugin/Export.h"
#include "platform/host/selection/SelectionManager.h"
#include "platform/host/selection/SelectionMessages.h"

/// The base of observers that follow the selection of the active context, from AutoAttach to AutoDetach and
/// through every replacement of that selection. A subclass overrides the hooks of the changes that it shows.
class GIZMOTRAY_EXPORT ActiveSelectionObserver : public CObserver {
public:
    /// The ID is the one under which the observer stands on its boss.
    explicit ActiveSelectionObserver(ILXUnknown* boss, LXIID observerIID = IObserver::kIID);

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~ActiveSelectionObserver() override;

protected:
    /// Something else is selected. There is no message on attaching, nor when the selection was replaced.
    virtual void HandleSelectionChanged(const ISelectionMessage* /*message*/) {}
    /// A change that comes many times a second, such as that of a caret during typing.
    virtual void HandleFrequentSelectionChanged() {}
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage* /*message*/) {}

    /// Override both to hear further protocols of the selection.
    virtual void AttachToSelectionSubject(ISubject* subject);
    virtual void DetachFromSelectionSubject(ISubject* subject);

    /// The observer has attached, or has moved to another selection. Calls HandleSelectionChanged.
    virtual void HandleActiveSelectionChanged();
    /// Gets every update, and calls the first three hooks. An override passes on what it does not handle.
    virtual void HandleSelectionUpdate(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                       void* changedBy);
    /// An interface, such as a suite, of the selection that is followed; null without one.
    virtual InterfacePtr<ILXUnknown> QueryAbstractSelection(const LXIID& iid);
    virtual void AttachToActiveSelection();
    virtual void DetachFromActiveSelection();

    template <class Suite>
    InterfacePtr<Suite> QuerySuite()
    {
        return Typed<Suite>(QueryAbstractSelection(Suite::kIID));
    }

    LXIID fObserverIID;
    /// Null while the observer is not attached, or the context has no selection.
    InterfacePtr<ISelectionManager> fCurrentSelection;
};
