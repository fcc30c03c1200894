/*
 * Keeps each document in a database of its own and points the active context at one of them.
 * NewDocument creates the document and its workspace from the bosses that InstallDocuments
 * defines, so that has to run first. OpenDocuments finds the documents anew by walking the
 * databases, and the document list answers from that walk, so closing a document needs no second
 * list to be updated.
 */
#include "standin/host/Documents.h"

#include "platform/host/FileUtils.h"
#include "platform/host/documents/DocumentList.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/DataBase.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"

#include <list>

namespace standin {

namespace {

// A std::list never moves its elements, so a pointer to one database stays good as more are added;
// a growing vector would break it.
struct DataBases : HostState {
    void LetGo() override { std::ranges::for_each(all, &DataBase::Clear); }

    std::list<DataBase> all;
};

struct Document : CLXUnknown<IDocument> {
    using CLXUnknown::CLXUnknown;

    LXString GetName() const override { return name; }
    UIDRef GetWorkspace() const override { return workspace; }

    LXString name;
    UIDRef workspace;
    VDFile file;
};

struct DocumentList : CLXUnknown<IDocumentList> {
    using CLXUnknown::CLXUnknown;

    bool16 HasDocumentFrom(const VDFile& file) const override
    {
        return std::ranges::any_of(OpenDocuments(), [&](const IDocument* document) {
            return FileUtils::IsEqual(As<Document>(document)->file, file);
        });
    }
};

} // namespace

IDocument* NewDocument(const LXString& name)
{
    DataBase& dataBase = The<DataBases>().all.emplace_back();
    auto* document = As<Document>(CreateObject<IDocument>(&dataBase, kDocumentBoss));
    // The anchor is the document's own UID, so the document has to be created first.
    dataBase.SetAnchorUID(GetUID(document));
    document->name = name;
    document->workspace = GetUIDRef(CreateObject<IWorkspaceObject>(&dataBase, kDocumentWorkspaceBoss));
    return document;
}

void SetDocumentFile(const IDocument* document, const VDFile& file)
{
    As<Document>(document)->file = file;
}

void CloseDocument(const IDocument* document)
{
    if (IDataBase* dataBase = GetDataBase(document))
        static_cast<DataBase*>(dataBase)->Clear();
}

R8Vector<IDocument*> OpenDocuments()
{
    R8Vector<IDocument*> open;
    for (DataBase& dataBase : The<DataBases>().all) {
        // A database that yields no document is passed over but keeps its place in the list.
        if (const auto document = QueryDocumentOf(&dataBase))
            open.push_back(document);
    }
    return open;
}

void SetActiveDocument(const IDocument* document)
{
    auto* context = As<ActiveContext>(Session()->GetActiveContext());
    // The workspace goes in first, so it is already there when the document changes.
    context->SetContextInterface(IWorkspaceObject::kIID, Instantiate<ILXUnknown>(document->GetWorkspace()));
    context->SetContextInterface(IDocument::kIID, document);
}

IDocument* ActiveDocument()
{
    return Peek<IDocument>(Session()->GetActiveContext()->GetContextInterface(IDocument::kIID));
}

void InstallDocuments()
{
    DefineBoss(kApplicationBoss).With<DocumentList>();
    DefineBoss(kDocumentBoss).With<Document>().With<Subject>();
    DefineBoss(kDocumentWorkspaceBoss).With<CLXUnknown<IWorkspaceObject>>().With<Subject>();
}

} // namespace standin
