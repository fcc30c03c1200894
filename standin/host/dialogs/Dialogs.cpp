/*
 * Keeps track of dialog windows, runs modal loops and carries out the closing of dialogs. The
 * Dialogs state is shared by all of it: the window list gives the front dialog, and loopIsEnding
 * tells each running loop when to stop. An opening dialog takes a reference to its window and
 * moves it to the end of the list. Closing it only counts a reference to give up; the close
 * command later releases it through FinishClosing, and closes the window unless the dialog has
 * opened again.
 */
#include "standin/host/dialogs/Dialogs.h"

#include "platform/host/dialogs/DialogParts.h"
#include "platform/host/dialogs/DialogServices.h"
#include "platform/toolkit/DialogNodes.h"
#include "standin/host/Commands.h"
#include "standin/host/EventLoop.h"
#include "standin/host/Holder.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/host/dialogs/DialogFilter.h"
#include "standin/host/dialogs/Preview.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/Widgets.h"
#include "standin/win32/ThreadMessages.h"

#include <ranges>

using ksaui::ui::OS_Window;

namespace standin {

namespace {

class DialogManager : public CLXUnknown<IDialogManager> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IDialog> CreateNewDialog(const RsrcSpec& panel, IDialog::DialogType type, bool16, bool16,
                                          bool16 resizable) override
    {
        const auto& create = The<Dialogs>().create;
        return create ? create(panel, type, resizable) : nullptr;
    }

    bool16 IsDialogOpen() const override { return FrontDialog() != nullptr; }
    IDialog* GetFrontDialog() const override { return FrontDialog(); }
    bool16 PressesDefaultButtonAtOnce() const override { return The<Dialogs>().pressDefaultButtonAtOnce; }
    // Each call needs its LeaveModalState, or CheckAtRest reports the depth as a leftover.
    void EnterModalState() override { ++The<Dialogs>().modalDepth; }
    void LeaveModalState() override { --The<Dialogs>().modalDepth; }
    void BeginSystemDialog() override { ++The<Dialogs>().systemDialogDepth; }
    void EndSystemDialog() override { --The<Dialogs>().systemDialogDepth; }
};

class ApplicationModality : public CLXUnknown<IApplicationModality> {
public:
    using CLXUnknown::CLXUnknown;

    void RunModalLoop(bool16) override
    {
        std::vector<bool>& isEnding = The<Dialogs>().loopIsEnding;
        // The loop remembers its index, not a reference to its flag, because a nested loop's
        // push_back may move the elements.
        const std::size_t level = isEnding.size();
        isEnding.push_back(false);
        The<EventLoop>().RunUntil([&]() -> bool { return isEnding[level]; });
        // Scheduled commands run while this loop's flag is still listed as true, so an
        // EndModalLoop among them passes over it and ends the next loop out.
        The<CommandProcessor>().RunScheduled();
        isEnding.pop_back();
    }

    void EndModalLoop() override
    {
        std::vector<bool>& isEnding = The<Dialogs>().loopIsEnding;
        // Ends the innermost loop that hasn't been told yet. With two loops running the flags are
        // {false, false}; one call makes them {false, true}, and a second call before the inner
        // loop returns makes them {true, true}. Further calls change nothing.
        if (const auto loop = std::find(isEnding.rbegin(), isEnding.rend(), false); loop != isEnding.rend())
            *loop = true;
    }

    void SetMessageBoxRunning(bool16 running) override { The<Dialogs>().isMessageBoxRunning = running; }
    LXString GetMessageBoxCaption() const override { return "Verdanta"; }
};

class WindowClosingUtils : public CLXUnknown<IDialogWindowClosingUtils> {
public:
    using CLXUnknown::CLXUnknown;

    void DialogWindowClosing(IWindow* window) override
    {
        if (auto* dialogWindow = As<DialogWindow>(window))
            dialogWindow->DialogClosed();
    }
};

class WindowNode : public CLXUnknown<IWindowToolkitNode> {
public:
    using CLXUnknown::CLXUnknown;

    ksaui::ui::UI_Node* GetNode() const override { return fNode.get(); }

private:
    std::shared_ptr<OS_Window> MakeNode() const
    {
        const InterfacePtr<IDialog> dialog{this};
        if (dialog && dialog->GetDialogType() == IDialog::kModeless)
            return std::make_shared<VDBase_UI_ModelessDialog>(Peek<IControlView>(this));
        return std::make_shared<OS_Window>(Peek<IControlView>(this));
    }

    // Made once, with the boss, so the dialog's type is read at that moment and a later change of
    // type doesn't change the node.
    std::shared_ptr<OS_Window> fNode = MakeNode();
};

class CloseDialogCommand : public Command {
public:
    using Command::Command;

protected:
    ErrorCode Do() override
    {
        if (auto* window = As<DialogWindow>(Peek<ICommandWindowData>(this)->Get()))
            window->FinishClosing(Peek<IBooleanControlData>(this)->IsSelected());
        return kSuccess;
    }
};

// The address is only compared with the living dialogs and never followed, so a message that
// outlives its dialog finds no match and is dropped. The search ends at the match, since waiting
// may change the list.
void ResumeDelayedWait(WPARAM, LPARAM address)
{
    for (const auto& window : The<Dialogs>().windows) {
        const InterfacePtr<IDialog> dialog{window.Get()};
        if (dialog && reinterpret_cast<LPARAM>(dialog.Get()) == address)
            return dialog->WaitForDialog();
    }
}

void MoveToEndOfList(IWindow* window)
{
    auto& windows = The<Dialogs>().windows;
    // Dead entries go too, and a window is never listed twice: reopening A in {A, B, C} gives {B,
    // C, A}.
    std::erase_if(windows, [=](const auto& each) { return !each.Get() || each.Get() == window; });
    windows.push_back(window);
}

} // namespace

void Dialogs::Close()
{
    // Works on a copy, last opened first, because closing may change the list. The weak pointers
    // are tested on each turn, as closing one window may destroy another.
    for (const auto& window : std::vector(windows.rbegin(), windows.rend())) {
        if (window.Get())
            window.Get()->CloseWindow();
    }
    // Closing may only have scheduled commands, which have to run before the host is done.
    The<CommandProcessor>().RunScheduled();
}

void Dialogs::CheckAtRest()
{
    if (modalDepth != 0 || systemDialogDepth != 0)
        NoteLeftover("the modal state");
}

DialogWindow::DialogWindow(ILXUnknown* boss) : Window(boss)
{
    MoveToEndOfList(this);
}

void DialogWindow::CloseWindow()
{
    // Keeps the window alive to the end of the method, even if closing drops the last other
    // reference.
    const auto self = Hold(this);
    const bool wasOpen = IsDialogOpen();
    // Taken before the window closes, because the dialog may close during that call and raise the
    // count through DialogClosed. A count that went from 0 to 1 that way is set back to 0, or
    // FinishClosing would release one reference too many.
    const int32 toGiveUp = fReferencesToGiveUp;
    Window::CloseWindow();

    // The observer that ends a dialog along with its window has given up the reference itself.
    if (IsDialogOpen())
        Peek<IDialog>(this)->Close();
    else if (wasOpen)
        fReferencesToGiveUp = toGiveUp;
}

void DialogWindow::SetVisible(VisibleState state, bool16 bringToFront)
{
    // Showing a closed window opens it first; hiding one never does.
    if (state != kHidden && !IsOpen())
        OpenWindow();
    Window::SetVisible(state, bringToFront);
}

void DialogWindow::DialogOpened()
{
    // The host's reference to the open dialog, balanced by a Release in FinishClosing.
    AddRef();
    MoveToEndOfList(this);
}

void DialogWindow::FinishClosing(bool deleteDialog)
{
    const auto self = Hold(this);
    // Each closing gives up one reference. If the dialog closed and opened again before the
    // command ran, two were taken and one is released here, so the open dialog keeps its own.
    for (; fReferencesToGiveUp > 0; --fReferencesToGiveUp)
        Release();
    if (IsDialogOpen())
        return;

    CloseWindow();
    // A window without a database has no UID to delete, whatever the command asks for.
    if (IDataBase* dataBase = GetDataBase(this); dataBase && deleteDialog)
        dataBase->DeleteUID(GetUID(this));
}

bool DialogWindow::IsDialogOpen() const
{
    const InterfacePtr<IDialog> dialog{this};
    return dialog && dialog->IsOpen();
}

IDialog* FrontDialog()
{
    // Closed dialogs stay in the list while their windows live, so they are passed over.
    for (const auto& window : std::views::reverse(The<Dialogs>().windows)) {
        if (IDialog* dialog = Peek<IDialog>(window.Get()); dialog && dialog->IsOpen())
            return dialog;
    }
    return nullptr;
}

void InstallDialogs()
{
    DefineBoss(kApplicationBoss).With<DialogManager>().With<ApplicationModality>();
    DefineBoss(kUtilsBoss).With<WindowClosingUtils>();
    DefineBoss(kDialogWindowBoss)
        .Like(kWidgetBoss)
        .With<DialogWindow>()
        .With<WindowSurface>()
        .With<WindowNode>()
        .With<Holder<IDialogValidationStatus>>();
    DefineBoss(kCloseDialogCmdBoss)
        .With<CloseDialogCommand>()
        .With<BooleanData>()
        .With<Holder<ICommandWindowData>>();
    InstallDialogFilter();
    InstallPreview();
    The<ThreadMessages>().receivers[kWaitForDialogMessage] = ResumeDelayedWait;
}

} // namespace standin

void ks_utils::RelinquishPaletteKeyboardFocus()
{
    // Focus inside a dialog is left alone; anywhere else it is cleared.
    if (!QueryOwnOrEnclosing<IDialog>(standin::KeyFocusHolder()))
        QueryApplicationService<IKeyFocusManager>()->ClearKeyFocus(/*askHolder=*/true);
}
