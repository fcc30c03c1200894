#pragma once

#include "dialogs/base/CDialogController.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/dialogs/MarginsDialog.h"
#include "standin/host/Commands.h"
#include "standin/host/Cursors.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/host/dialogs/Dialogs.h"
#include "tests/support/HostTest.h"

/// Notes which of its hooks run.
struct NotingController : CDialogController {
    using CDialogController::CDialogController;
    using CDialogController::SetName;

    void InitializeDialogFields(IActiveContext*) override { Note("initialize"); }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override { Note("apply"); }
    void UserCancelled() override { Note("cancel"); }
    void ClosingDialog(IActiveContext* context) override { Note(context ? "close" : "close again"); }

    void Note(const std::string& hook)
    {
        hooks.push_back(hook);
        if (inHook)
            inHook(hook);
    }

    std::vector<std::string> hooks;
    std::function<void(const std::string& hook)> inHook;
};

/// A test around the closed, modal dialog "Margins".
struct DialogTest : HostTest {
    IControlView* Find(WidgetID id) const { return FindDescendant(dialog, id); }
    IWindow* Window() const { return Peek<IWindow>(dialog); }
    NotingController& NoteHooks() const { return *Put<NotingController>(dialog->GetDialogPanel()); }

    void RunWhileUser(Step acts)
    {
        user.Then(std::move(acts));
        RunDialog(dialog);
    }

    /// The modal depth, the modal cursors and the pushed handlers.
    static auto Modality()
    {
        return std::array{The<Dialogs>().modalDepth, LengthOf(The<Cursors>().modal),
                          The<Dispatcher>().StackDepth()};
    }

    InterfacePtr<IDialog> dialog = NewDialog(MarginsPanel());
    PageMargins& margins = The<PageMargins>();
    CommandProcessor& commands = The<CommandProcessor>();
};
