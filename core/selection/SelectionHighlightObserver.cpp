#include "core/selection/SelectionHighlightObserver.h"

#include "platform/host/selection/SelectionMessages.h"
#include "platform/toolkit/IControlView.h"

SelectionHighlightObserver::SelectionHighlightObserver(ILXUnknown* boss, LXIID observerIID)
    : CObserver(boss, observerIID), fObserverIID(observerIID)
{
}

SelectionHighlightObserver::~SelectionHighlightObserver() = default;

void SelectionHighlightObserver::AutoAttach()
{
    LetGoOfSelection();
    CObserver::AutoAttach();

    const auto owner = QueryOwnOrEnclosing<IViewSelectionOwner>(QueryControlView());
    if (owner && owner->HasSelection())
        fSelection = owner->QuerySelection();
    if (InterfacePtr<ISubject> subject{fSelection})
        AttachToSelectionSubject(subject);
}

void SelectionHighlightObserver::AutoDetach()
{
    LetGoOfSelection();
    CObserver::AutoDetach();
}

void SelectionHighlightObserver::AttachToSelectionSubject(ISubject* subject)
{
    subject->AttachObserver(this, kHighlightMessageProtocol, fObserverIID);
}

void SelectionHighlightObserver::DetachFromSelectionSubject(ISubject* subject)
{
    subject->DetachObserver(this, kHighlightMessageProtocol, fObserverIID);
}

InterfacePtr<ILXUnknown> SelectionHighlightObserver::QueryAbstractSelection(const LXIID& iid) const
{
    return InterfacePtr<ILXUnknown>{fSelection, iid};
}

void SelectionHighlightObserver::LetGoOfSelection()
{
    if (InterfacePtr<ISubject> subject{fSelection})
        DetachFromSelectionSubject(subject);
    fSelection = nullptr;
}
