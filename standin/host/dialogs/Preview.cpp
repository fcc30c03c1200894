/*
 * Runs a dialog's preview as one abortable command sequence. BeginPreview opens the sequence and
 * lists the support in Previews, the two commands act on the last one listed, and EndPreview
 * commits or aborts according to fIsKept. Show and Keep need a sequence that has begun, which the
 * list guarantees for the commands.
 */
#include "standin/host/dialogs/Preview.h"

#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/DialogParts.h"
#include "standin/host/Commands.h"
#include "standin/host/Holder.h"
#include "standin/host/dialogs/Dialogs.h"

namespace standin {

namespace {

class PreviewSupport;

struct Previews : HostState {
    /// Oldest first.
    std::vector<PreviewSupport*> running;
};

class PreviewSupport : public CLXUnknown<IDialogPreviewSupport> {
public:
    using CLXUnknown::CLXUnknown;
    // The list holds plain pointers, so a support that dies during a preview must take itself off.
    // Its sequence is aborted unless it was kept.
    ~PreviewSupport() { PreviewSupport::EndPreview(); }

    void BeginPreview() override
    {
        fSequence = CmdUtils::BeginAbortableCmdSeq(DialogNameOf(QueryController()));
        fIsKept = false;
        The<Previews>().running.push_back(this);
    }

    void EndPreview() override
    {
        if (!fSequence)
            return;

        std::erase(The<Previews>().running, this);
        (fIsKept ? CmdUtils::EndCommandSequence
                 : CmdUtils::AbortCommandSequence)(std::exchange(fSequence, nullptr));
    }

    void Show(bool show)
    {
        // Undoes the previous preview first, so that repeated previews replace one another and
        // don't add up. With show false, nothing is applied afterwards.
        Keep(false);
        if (const auto controller = QueryController(); controller && show)
            controller->ApplyDialog(kPreviewButtonWidgetID);
    }

    void Keep(bool keep)
    {
        fIsKept = keep;
        // Keeping only sets the flag, and the changes are committed in EndPreview. Not keeping
        // undoes them at once but leaves the sequence open for another preview.
        if (!keep)
            CmdUtils::RollBackCommandSequence(fSequence);
    }

private:
    InterfacePtr<IDialogController> QueryController() const
    {
        const InterfacePtr<IDialog> dialog{this};
        return InterfacePtr<IDialogController>{dialog ? dialog->GetDialogPanel() : nullptr};
    }

    ICommandSequence* fSequence = nullptr;
    bool fIsKept = false;
};

template <void (PreviewSupport::*kAct)(bool)>
class PreviewCommand : public Command {
public:
    using Command::Command;

protected:
    ErrorCode Do() override
    {
        // Without a running preview the command does nothing and still succeeds.
        if (const auto& running = The<Previews>().running; !running.empty())
            (running.back()->*kAct)(Peek<IBoolData>(this)->Get());
        return kSuccess;
    }
};

} // namespace

void InstallPreview()
{
    DefineBoss(kDialogWindowBoss).With<PreviewSupport>();
    DefineBoss(kPreviewDialogCmdBoss).With<PreviewCommand<&PreviewSupport::Show>>().With<Holder<IBoolData>>();
    DefineBoss(kEndDialogCmdBoss).With<PreviewCommand<&PreviewSupport::Keep>>().With<Holder<IBoolData>>();
}

} // namespace standin
