/*
 * Lets the extensions of a selection hear changes of its document. AttachToDocument asks each
 * extension for its protocols, records them in fProtocols under the extension's ID and attaches to
 * the document's subject. Update then looks up who hears a protocol and calls those extensions.
 * Detaching goes by the same table, so the table has to match what is attached.
 */
#include "core/selection/SelectionDocumentObserver.h"

#include "platform/host/selection/ConcreteSelection.h"
#include "platform/host/selection/SelectionUtils.h"

#include <ranges>

using std::views::reverse;

SelectionDocumentObserver::SelectionDocumentObserver(ILXUnknown* boss, LXIID observerIID)
    : CObserver(boss, observerIID), fObserverIID(observerIID)
{
}

SelectionDocumentObserver::~SelectionDocumentObserver() = default;

void SelectionDocumentObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                       void* changedBy)
{
    const InterfacePtr<ISelectionMessageQueue> queue{this};
    const InterfacePtr<ISelectionBossControl> extensions{this};
    SuiteBroadcastDataList* affected = queue ? queue->GetDataForExtensions() : nullptr;
    // Collected into a list of its own, so the loop below does not walk fProtocols while
    // extensions run.
    const R8Vector<LXIID> hearers = ExtensionsThatHear(protocol);
    if (!affected || !extensions || hearers.empty())
        return;

    DocumentBroadcastMsg message;
    message.SetData(change, subject, protocol, changedBy);
    // The queue is told before the extensions write to its list, and only if one of them hears the
    // protocol.
    queue->NoteDocumentChange();
    for (const LXIID iid : hearers) {
        if (const auto extension = extensions->QueryExtension(iid))
            extension->DocumentChanged(affected, kLayoutSelectionBoss, &message);
    }
}

void SelectionDocumentObserver::AutoAttach()
{
    // Clears what an earlier attachment left, using the recorded document, before the present one
    // is looked up.
    ForgetProtocols(Instantiate<IDocument>(fDocument));

    const auto document = QuerySelectionsDocument();
    CObserver::AutoAttach();
    fDocument = GetUIDRef(document);
    AttachToDocument(document);
}

void SelectionDocumentObserver::AutoDetach()
{
    DetachFromDocument();
    fDocument = UIDRef::gNull;
    CObserver::AutoDetach();
}

void SelectionDocumentObserver::AttachToDocument(IDocument* document)
{
    // The table covers one document at a time. With a null document the observer ends up detached
    // from the former one.
    ForgetProtocols(Instantiate<IDocument>(fDocument));
    fDocument = GetUIDRef(document);

    const InterfacePtr<ISubject> subject{document};
    const InterfacePtr<ISelectionBossControl> list{this};
    if (!subject || !list)
        return;

    const auto extensions = list->QueryExtensions();
    for (const auto& extension : reverse(extensions)) {
        const auto protocols = extension ? extension->GetDocumentProtocols() : std::nullopt;
        // An extension without protocols gets no entry, so Update passes it by.
        if (!protocols)
            continue;

        fProtocols[list->GetExtensionIID(extension)] = *protocols;
        for (const LXIID protocol : reverse(*protocols)) {
            // Two extensions may name the same protocol. The observer attaches once for both, and
            // a single Update reaches each of them through the table.
            if (!subject->IsAttached(this, protocol, fObserverIID))
                subject->AttachObserver(this, protocol, fObserverIID);
        }
    }
}

void SelectionDocumentObserver::DetachFromDocument()
{
    ForgetProtocols(QuerySelectionsDocument());
}

InterfacePtr<IDocument> SelectionDocumentObserver::QuerySelectionsDocument() const
{
    const InterfacePtr<IConcreteSelection> selection{this};
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    return selection && utils ? utils->QueryDocument(selection->GetDataBase()) : nullptr;
}

R8Vector<LXIID> SelectionDocumentObserver::ExtensionsThatHear(LXIID protocol) const
{
    R8Vector<LXIID> hearers;
    // An extension is entered as often as it lists the protocol: with {P, Q, P}, a change under P
    // calls it twice, and one under Q once.
    for (const auto& [extension, protocols] : reverse(fProtocols))
        hearers.insert(hearers.end(), std::ranges::count(protocols, protocol), extension);
    return hearers;
}

void SelectionDocumentObserver::ForgetProtocols(const ILXUnknown* document)
{
    // The table is emptied even if there is no document to detach from.
    const auto table = std::exchange(fProtocols, {});
    const InterfacePtr<ISubject> subject{document};
    if (!subject)
        return;

    for (const auto& [extension, protocols] : reverse(table)) {
        for (const LXIID protocol : reverse(protocols)) {
            // A protocol shared by two extensions comes up twice here but was attached once, so
            // the second time is skipped.
            if (subject->IsAttached(this, protocol, fObserverIID))
                subject->DetachObserver(this, protocol, fObserverIID);
        }
    }
}
