/*
 * Gives documents their windows, from creation to closing. Present has the base class create a
 * presentation and then hands it the document as its context. Closing takes the opposite path: the
 * presentation makes a command that carries its own reference, and the command destroys it when it
 * is carried out. DefinePresentations has to run before any of this, and the application frame is
 * set up separately through OpenApplicationFrame.
 */
#include "sample/windows/Presentations.h"

#include "platform/toolkit/TextControlData.h"
#include "sample/Widgets.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/Session.h"
#include "standin/palette/PaletteTree.h"
#include "standin/toolkit/OSWindow.h"
#include "windows/documents/AbstractWindow.h"
#include "windows/documents/CWindowEH.h"
#include "windows/documents/WindowLists.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kClosePresentationCmdBoss = ClassID::Named("ClosePresentationCmdBoss");

class ClosePresentationCmd : public Command {
public:
    using Command::Command;

    ErrorCode Do() override
    {
        // Acts on the first item alone, so the list must hold the presentation to destroy.
        // CreateCloseCommand puts just that one in.
        DocumentPresentation::Helper_DestroyPresentation(
            Instantiate<IDocumentPresentation>(GetItemListReference().GetRef(0)));
        return kSuccess;
    }
};

class SameBossClass : public PresentationKindMatcher {
public:
    // Keeps the class and not the presentation it came from, so the matcher still works after that
    // presentation has been destroyed.
    explicit SameBossClass(ClassID bossClass) : fClass(bossClass) {}

    bool IsSameKind(IDocumentPresentation* presentation) const override
    {
        return GetClass(presentation) == fClass;
    }

private:
    ClassID fClass;
};

class Presentation : public FillsReservedSlots<DocumentPresentation> {
public:
    using FillsReservedSlots::FillsReservedSlots;

    // Closes nothing yet; the presentation lives on until the command is processed. The flag has
    // no effect here.
    InterfacePtr<ICommand> CreateCloseCommand(bool16) override
    {
        const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
        command->SetItemList(UIDList{GetUIDRef(this)});
        return command;
    }

    // Compares the exact class. A notes presentation is modelled on the page one but has a class
    // of its own, so it is not autonomous.
    bool16 IsAutonomous() const override { return GetClass(this) == kPagePresentationBoss; }

    std::unique_ptr<PresentationKindMatcher> CreateKindMatcher() const override
    {
        return std::make_unique<SameBossClass>(GetClass(this));
    }
};

struct ApplicationFrame : HostState {
    ApplicationFrame() { PaletteRefUtils::SetApplicationContainer(zep::NewApplicationContainer()); }
    // Clears the container that the constructor set, so that none outlives the host's state.
    void LetGo() override { PaletteRefUtils::SetApplicationContainer(nullptr); }
};

} // namespace

void DefinePresentations()
{
    DefineBoss(kApplicationBoss).With<CWindowList>();
    DefineBoss(kDocumentBoss).With<PresentationList>();
    DefineBoss(kClosePresentationCmdBoss).With<ClosePresentationCmd>();

    DefineBoss(kPagePresentationBoss)
        .Like(kPanelBoss)
        .With<Presentation>()
        .With<AbstractWindow>()
        .With<CWindowEH>()
        .With<HostedWindow>()
        .With<ActiveContext>()
        .With<Marker>(kLayoutPresentationMarkerIID)
        .With<KSTextControlData>(kFirstPresentationLabelIID)
        .With<KSTextControlData>(kSecondPresentationLabelIID)
        .With<KSTextControlData>(kThirdPresentationLabelIID);
    // Without the marker, a search for layout presentations passes over this one, though it
    // inherits the rest of the window.
    DefineBoss(kNotesPresentationBoss)
        .Like(kPagePresentationBoss)
        .Without(kLayoutPresentationMarkerIID)
        .Without(kSecondPresentationLabelIID);
}

PaletteRef OpenApplicationFrame()
{
    // Asking for the state is what creates it, and its constructor sets the container that the
    // next line reads.
    The<ApplicationFrame>();
    return PaletteRefUtils::GetApplicationContainer();
}

IDocumentPresentation* Present(IDocument* document, uint16 placement, const IDocumentPresentation* related,
                               const PaletteRef* where, ClassID boss)
{
    const auto presentation =
        DocumentPresentation::Helper_CreateNewPresentation(boss, document, placement, related, where);
    // A failed creation skips this step, and the null goes back to the caller.
    if (presentation)
        As<ActiveContext>(presentation)->SetContextInterface(IDocument::kIID, document);
    return presentation;
}

} // namespace sample
