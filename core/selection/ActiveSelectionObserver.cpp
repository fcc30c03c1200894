#include "core/selection/ActiveSelectionObserver.h"

#include "platform/host/selection/SelectionUtils.h"

namespace {

InterfacePtr<ISubject> QueryContextSubject()
{
    return InterfacePtr<ISubject>{GetExecutionContextSession()->GetActiveContext()};
}

bool IsReplacementOfSelection(LXIID protocol, const void* changedBy)
{
    return protocol == IActiveContext::kIID && changedBy &&
           *static_cast<const LXIID*>(changedBy) == ISelectionManager::kIID;
}

} // namespace

ActiveSelectionObserver::ActiveSelectionObserver(ILXUnknown* boss, LXIID observerIID)
    : CObserver(boss, observerIID), fObserverIID(observerIID)
{
}

ActiveSelectionObserver::~ActiveSelectionObserver() = default;

void ActiveSelectionObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                     void* changedBy)
{
    if (IsReplacementOfSelection(protocol, changedBy)) {
        DetachFromActiveSelection();
        AttachToActiveSelection();
        HandleActiveSelectionChanged();
    }
    HandleSelectionUpdate(change, subject, protocol, changedBy);
}

void ActiveSelectionObserver::AutoAttach()
{
    const auto context = QueryContextSubject();
    CObserver::AutoAttach();
    if (context) {
        AttachToActiveSelection();
        if (!context->IsAttached(this, IActiveContext::kIID, fObserverIID))
            context->AttachObserver(this, IActiveContext::kIID, fObserverIID);
    }
    HandleActiveSelectionChanged();
}

void ActiveSelectionObserver::AutoDetach()
{
    if (const auto context = QueryContextSubject())
        context->DetachObserver(this, IActiveContext::kIID, fObserverIID);
    DetachFromActiveSelection();
    CObserver::AutoDetach();
}

void ActiveSelectionObserver::AttachToSelectionSubject(ISubject* subject)
{
    subject->AttachObserver(this, kSelectionMessageProtocol, fObserverIID);
}

void ActiveSelectionObserver::DetachFromSelectionSubject(ISubject* subject)
{
    subject->DetachObserver(this, kSelectionMessageProtocol, fObserverIID);
}

void ActiveSelectionObserver::HandleActiveSelectionChanged()
{
    HandleSelectionChanged(nullptr);
}

void ActiveSelectionObserver::HandleSelectionUpdate(const ClassID&, ISubject*, const LXIID& protocol,
                                                    void* changedBy)
{
    if (protocol != kSelectionMessageProtocol || !changedBy)
        return;

    const auto* message = static_cast<const ISelectionMessage*>(changedBy);
    switch (message->GetMessageType()) {
    case ISelectionMessage::kSelectionChanged: return HandleSelectionChanged(message);
    case ISelectionMessage::kFrequentChange: return HandleFrequentSelectionChanged();
    case ISelectionMessage::kAttributeChanged: return HandleSelectionAttributeChanged(message);
    }
}

InterfacePtr<ILXUnknown> ActiveSelectionObserver::QueryAbstractSelection(const LXIID& iid)
{
    return InterfacePtr<ILXUnknown>{fCurrentSelection, iid};
}

void ActiveSelectionObserver::AttachToActiveSelection()
{
    if (fCurrentSelection)
        DetachFromActiveSelection();

    if (const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>())
        fCurrentSelection = utils->QueryActiveSelectionManager();
    if (InterfacePtr<ISubject> subject{fCurrentSelection})
        AttachToSelectionSubject(subject);
}

void ActiveSelectionObserver::DetachFromActiveSelection()
{
    if (InterfacePtr<ISubject> subject{fCurrentSelection})
        DetachFromSelectionSubject(subject);
    fCurrentSelection = nullptr;
}
