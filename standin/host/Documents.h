#pragma once

#include "platform/host/Document.h"
#include "platform/host/Files.h"

namespace standin {

// A model adds what it keeps in every document to these classes.
inline constexpr ClassID kDocumentBoss = ClassID::Named("DocumentBoss");
inline constexpr ClassID kDocumentWorkspaceBoss = ClassID::Named("DocumentWorkspaceBoss");

/// An empty document with its workspace, in a new database, which holds it until it is closed.
IDocument* NewDocument(const LXString& name = "Untitled");
/// The file from which the document was opened.
void SetDocumentFile(const IDocument* document, const VDFile& file);
/// Empties the document's database. The database itself stays until the host stops, as UIDRefs may name it.
void CloseDocument(const IDocument* document);
/// Oldest first.
R8Vector<IDocument*> OpenDocuments();

/// Makes the document and its workspace those of the active context, which announces that.
void SetActiveDocument(const IDocument* document);
/// The document of the active context, or null.
IDocument* ActiveDocument();

void InstallDocuments();

} // namespace standin
