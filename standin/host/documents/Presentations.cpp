/*
 * Finds the presentations of documents and closes documents, windows and stored objects by
 * command. The lookups go from a database to its document and on to that document's presentation
 * list. A request to close a document passes from the closer to the close command, which closes
 * the presentations and then the document itself. When the host closes, OpenWindows does the same
 * for the presentations of all open documents before it closes the remaining windows.
 */
#include "standin/host/documents/Presentations.h"

#include "platform/host/Subject.h"
#include "platform/host/WindowList.h"
#include "platform/host/documents/Closing.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/palette/PaletteTree.h"

namespace standin {

namespace {

void ClosePresentationsOf(const IDocument* document)
{
    // A document without a presentation list is passed over.
    if (InterfacePtr<IPresentationList> list{document})
        list->CloseAllPresentations();
}

/// Before it quits, the application closes the presentations and then the other windows.
struct OpenWindows : HostState {
    void Close() override
    {
        std::ranges::for_each(OpenDocuments(), ClosePresentationsOf);
        if (InterfacePtr<IWindowList> windows{Application()})
            windows->CloseAll();
    }
};

class WindowListObserver : public CObserver {
public:
    using CObserver::CObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID&, void*) override
    {
        // Other changes are ignored. The subject of this one is the window that closed, and the
        // list on the observer's own boss is told of it.
        if (change == kWindowClosedMsg)
            Peek<IWindowList>(this)->WindowClosed(Peek<IWindow>(subject));
    }
};

class PresentationUtils : public CLXUnknown<IPresentationUtils> {
public:
    using CLXUnknown::CLXUnknown;

    IDocumentPresentation* GetActivePresentation() const override
    {
        // The answer comes from the palette tree: the content of the active document's first
        // child. It is null when no document is active or the active one has no children.
        const zep::Widget* active = zep::Find(The<zep::PaletteSystem>().activeDocument);
        if (!active || active->children.empty())
            return nullptr;
        return Peek<IDocumentPresentation>(active->children.front()->content.Get());
    }

    Presentations FindPresentations(IDataBase* dataBase, PresentationCriterion criterion,
                                    const std::vector<PresentationCriterion>& further) const override
    {
        Presentations found;
        const InterfacePtr<IPresentationList> list{QueryDocumentOf(dataBase)};
        // Without a document or a list the loop never starts and the result is empty. Matches keep
        // the order of the list.
        for (int32 index = 0; list && index < list->Length(); ++index) {
            const auto isMet = [&](PresentationCriterion test) { return test(list->At(index)); };
            // The further criteria are tried only on a presentation that meets the first, and all
            // of them must hold; with none given, the first decides alone.
            if (isMet(criterion) && std::ranges::all_of(further, isMet))
                found.push_back(list->At(index));
        }
        return found;
    }

    IDocumentPresentation* GetPresentationOf(IDataBase* dataBase) const override
    {
        const InterfacePtr<IPresentationList> list{QueryDocumentOf(dataBase)};
        // The first in the list stands for the document, whichever one is active.
        return list ? list->At(0) : nullptr;
    }
};

class DocumentCloser : public CLXUnknown<IDocumentCloser> {
public:
    using CLXUnknown::CLXUnknown;

    void Close(const UIDRef& document, UserInteraction, bool16, bool16 schedule) override
    {
        const auto command = CmdUtils::CreateCommand(kCloseDocumentCmdBoss);
        command->SetItemList(UIDList{document});
        // A scheduled command runs later, so the document is still open when this returns;
        // otherwise the command is processed before the return. The interaction argument and the
        // flag before this one have no influence.
        if (schedule)
            CmdUtils::ScheduleCommand(command);
        else
            CmdUtils::ProcessCommand(command);
    }
};

class DocumentClosingUtils : public CLXUnknown<IDocumentClosingUtils> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IDocumentCloser> QueryCloser(const UIDRef&) const override
    {
        // Asks its own boss for the closer, which works because InstallPresentations puts both on
        // kUtilsBoss.
        return InterfacePtr<IDocumentCloser>{this};
    }
};

class CloseDocumentCmd : public Command {
public:
    using Command::Command;

    ErrorCode Do() override
    {
        // Only the first item is used, so the list must not be empty; the closer puts exactly one
        // document in it.
        const auto document = Instantiate<IDocument>(GetItemListReference().GetRef(0));
        // Comes before CloseDocument, because the presentations are reached through the document's
        // own list.
        ClosePresentationsOf(document);
        CloseDocument(document);
        return kSuccess;
    }
};

class CloseWindowCmd : public Command {
public:
    using Command::Command;

    ErrorCode Do() override
    {
        // The window must have been set in the command's data beforehand, as it isn't tested here.
        Peek<ICommandWindowData>(this)->Get()->CloseWindow();
        return kSuccess;
    }
};

class DeleteObjectsCmd : public Command {
public:
    using Command::Command;

    ErrorCode Do() override
    {
        const UIDList& objects = GetItemListReference();
        // The UIDs mean nothing without their database, so such a list fails before anything is
        // deleted. An empty list that has a database succeeds and deletes nothing.
        if (!objects.GetDataBase())
            return kFailure;
        for (const UID uid : objects)
            objects.GetDataBase()->DeleteUID(uid);
        return kSuccess;
    }
};

} // namespace

void InstallPresentations()
{
    The<OpenWindows>();
    DefineBoss(kApplicationBoss).With<WindowListObserver>();
    DefineBoss(kSessionBoss).With<Holder<IPlacementPreference>>(IPlacementPreference::kIID, bool16{true});
    DefineBoss(kUtilsBoss).With<PresentationUtils>().With<DocumentClosingUtils>().With<DocumentCloser>();
    DefineBoss(kCloseDocumentCmdBoss).With<CloseDocumentCmd>();
    DefineBoss(kCloseWindowCmdBoss).With<CloseWindowCmd>().With<Holder<ICommandWindowData>>();
    DefineBoss(kDeleteObjectsCmdBoss).With<DeleteObjectsCmd>();
}

} // namespace standin
