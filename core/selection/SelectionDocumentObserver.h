#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Document.h"
#include "platform/host/Subject.h"

#include <map>

/// Stands on a concrete selection's boss, and hands the changes of the selection's document to those of the
/// boss's extensions that have asked for their protocol.
class GIZMOTRAY_EXPORT SelectionDocumentObserver : public CObserver {
public:
    /// The ID is the one under which the observer stands on its boss.
    SelectionDocumentObserver(ILXUnknown* boss, LXIID observerIID);

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~SelectionDocumentObserver() override;

protected:
    /// Asks the extensions for their protocols, and attaches once for each. The document may be null.
    virtual void AttachToDocument(IDocument* document);
    virtual void DetachFromDocument();

private:
    InterfacePtr<IDocument> QuerySelectionsDocument() const;
    /// An extension is listed as often as it has asked for the protocol.
    R8Vector<LXIID> ExtensionsThatHear(LXIID protocol) const;
    void ForgetProtocols(const ILXUnknown* document);

    UIDRef fDocument;
    LXIID fObserverIID;
    /// By the ID of the extension that has asked for them.
    std::map<LXIID, R8Vector<LXIID>> fProtocols;
};
