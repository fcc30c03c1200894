#include "writing/selection/BaseHiliteObserver.h"

#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionMessages.h"
#include "platform/toolkit/IControlView.h"

namespace {

/// The ID under which the observer stands on its boss.
constexpr LXIID kHiliteObserverIID{0x1D03A};

} // namespace

BaseHiliteObserver::BaseHiliteObserver(ILXUnknown* boss) : SelectionHighlightObserver(boss, kHiliteObserverIID)
{
}

BaseHiliteObserver::~BaseHiliteObserver() = default;

void BaseHiliteObserver::AutoAttach()
{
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
