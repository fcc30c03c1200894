#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"

/// The protocol on which a document lists, lazily, the classes of what has been done to it as a whole.
inline constexpr LXIID kDocumentClassChangesIID{0x7304};

/// A document: the root object of its database.
class IDocument : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xE02};

    virtual LXString GetName() const = 0;
    /// The boss that carries the document's preferences, styles and swatches.
    virtual UIDRef GetWorkspace() const = 0;
};

/// The document whose database this is; null for none, and for a database of another kind.
inline InterfacePtr<IDocument> QueryDocumentOf(IDataBase* dataBase)
{
    return dataBase ? Instantiate<IDocument>({dataBase, dataBase->GetAnchorUID()}) : nullptr;
}
