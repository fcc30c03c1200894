/*
 * Passes highlight messages from the selection to its highlighter, together with the view to draw
 * in. AutoAttach and AutoDetach share fAttached, which keeps the base class's calls paired.
 */
#include "writing/selection/BaseHiliteObserver.h"

#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionMessages.h"
#include "platform/host/text/StoryView.h"
#include "platform/toolkit/IControlView.h"

BaseHiliteObserver::BaseHiliteObserver(ILXUnknown* boss) : SelectionHighlightObserver(boss, kHiliteObserverIID)
{
}

BaseHiliteObserver::~BaseHiliteObserver() = default;

void BaseHiliteObserver::AutoAttach()
{
    // A second attach without a detach between them would otherwise reach the base class twice.
    if (fAttached)
        return;
    SelectionHighlightObserver::AutoAttach();
    fAttached = true;
}

void BaseHiliteObserver::AutoDetach()
{
    if (!fAttached)
        return;
    SelectionHighlightObserver::AutoDetach();
    fAttached = false;
}

void BaseHiliteObserver::Update(const ClassID&, ISubject* subject, const LXIID& protocol, void* changedBy)
{
    // This test must come before the cast below: changedBy is an untyped pointer, and only the
    // protocol tells that it holds a highlight message.
    if (protocol != kHighlightMessageProtocol)
        return;

    const InterfacePtr<ISelectionManager> selection{subject};
    if (InterfacePtr<ISelectionHighlighter> highlighter{selection})
        highlighter->ChangeHighlighting(QueryControlView(),
                                        static_cast<ISelectionHighlightMessage*>(changedBy));
}

InterfacePtr<IControlView> BaseHiliteObserver::QueryControlView()
{
    return InterfacePtr<IControlView>{this};
}
