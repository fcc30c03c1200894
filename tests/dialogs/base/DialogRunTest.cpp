#include "dialogs/base/CDialogObserver.h"
#include "platform/host/ControlData.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/host/dialogs/DialogServices.h"
#include "platform/toolkit/EventHandlers.h"
#include "standin/host/Holder.h"
#include "standin/host/Subject.h"
#include "standin/host/dialogs/Alerts.h"
#include "tests/dialogs/base/DialogTest.h"

namespace {

using DialogRun = DialogTest;

struct DialogPreview : DialogTest {
    DialogPreview() { dialog = NewDialog(MarginsPanel(/*withPreview=*/true)); }
};

TEST_F(DialogRun, OKAppliesOnlyValidFieldsAndInOneStep)
{
    RunWhileUser([&] {
        EXPECT_THAT(Modality(), ElementsAre(1, 1, 1));
        user.Type("50");
        user.ReplaceText(Find(kBottomMarginID), "wide");
        user.Click(Find(kTopMarginID));
        user.Click(Find(kOKButtonWidgetID));
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_TRUE(HasKeyFocus(Find(WidgetID{7})));
        EXPECT_TRUE(Peek<IDialogValidationStatus>(dialog)->Get());
        EXPECT_THAT(commands.Processed(), IsEmpty());

        user.Type("20");
        user.Key(kVirtualReturnKey);
    });

    EXPECT_EQ(margins.top, 50);
    EXPECT_EQ(margins.bottom, 20);
    EXPECT_THAT(commands.UndoStepNames(), ElementsAre("Margins"));
    EXPECT_THAT(commands.Processed(), testing::Not(testing::Contains(kEndDialogCmdBoss)));
    EXPECT_THAT(Modality(), ElementsAre(0, 0, 0));
    EXPECT_FALSE(Window()->IsVisible());
    EXPECT_EQ(ReferenceCount(dialog), 1);
}

TEST_F(DialogRun, EachWayOutRunsItsHooksAndLeavesNothingHeld)
{
    const struct {
        Step act;
        std::vector<std::string> hooks;
    } cases[] = {
        {[&] { user.Key(kVirtualEnterKey); }, {"initialize", "apply", "close"}},
        {[&] { user.Key(kVirtualEscapeKey); }, {"initialize", "cancel", "close"}},
        {[&] { Window()->CloseWindow(); }, {"initialize", "close"}},
        {[&] { Peek<IPreviewDialogErrorHandler>(dialog)->CleanupDialog(dialog); }, {"initialize", "close"}},
        {[&] {
             Find(kOKButtonWidgetID)->Disable();
             user.Key(kVirtualReturnKey);
         },
         {"initialize", "cancel", "close"}},
    };
    NotingController& controller = NoteHooks();
    for (const auto& [act, hooks] : cases) {
        RunWhileUser(act);
        EXPECT_EQ(std::exchange(controller.hooks, {}), hooks);
        EXPECT_THAT(Modality(), ElementsAre(0, 0, 0));
        EXPECT_EQ(ReferenceCount(dialog), 1);
    }
}

TEST_F(DialogRun, ClosingTheWindowEndsOnlyItsOwnWaitAndQueuesNoCommand)
{
    const auto inner = NewDialog(MarginsPanel());
    RunWhileUser([&] {
        user.Then([&] { Peek<IWindow>(inner)->CloseWindow(); });
        RunDialog(inner);
        EXPECT_THAT(The<Dialogs>().loopIsEnding, ElementsAre(false));
        EXPECT_THAT(Modality(), ElementsAre(1, 1, 1));
        EXPECT_THAT(commands.Processed(), IsEmpty());
        EXPECT_TRUE(HasKeyFocus(Find(kTopMarginID)));

        // Closing it once more must not give up the host's reference a second time.
        inner->Close();
        user.Key(kVirtualEscapeKey);
    });
    EXPECT_EQ(ReferenceCount(inner), 1);
}

TEST_F(DialogRun, AControllerMayCloseItFromAHook)
{
    NotingController& controller = NoteHooks();
    std::string closingHook = "apply";
    controller.inHook = [&](const std::string& hook) {
        if (hook == closingHook)
            dialog->Close();
    };
    RunWhileUser([&] { user.Key(kVirtualReturnKey); });
    EXPECT_THAT(controller.hooks, ElementsAre("initialize", "apply", "close", "close again"));

    closingHook = "initialize";
    RunDialog(dialog);
    user.Idle();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_THAT(Modality(), ElementsAre(0, 0, 0));
    EXPECT_EQ(ReferenceCount(dialog), 1);
}

TEST_F(DialogRun, OnlyAModalDialogKeepsInputFromOtherWindows)
{
    const IControlView* other = ShowInWindow({.boss = kCheckBoxBoss, .frame = {0, 0, 80, 20}});
    const InterfacePtr<ITriStateControlData> box{other};
    RequestKeyFocusFor(other);
    dialog->SetDialogFocusingAlgorithm(IDialog::kNoFocus);
    RunWhileUser([&] {
        user.Click(other);
        EXPECT_FALSE(box->IsSelected());
        user.Key(kVirtualSpaceKey);
        EXPECT_FALSE(box->IsSelected());
        user.Key(kVirtualTabKey);
        user.Key(kVirtualTabKey);
        EXPECT_TRUE(HasKeyFocus(Find(kBottomMarginID)));
        user.Key(kVirtualEscapeKey);
    });

    dialog->SetDialogType(IDialog::kModeless);
    dialog->Open();
    user.Click(other);
    EXPECT_TRUE(box->IsSelected());
    EXPECT_THAT(Modality(), ElementsAre(0, 0, 1));
}

TEST_F(DialogRun, AFieldThatKeepsKeyFocusKeepsTheDefaultButtonUnpressed)
{
    struct Unwilling : KSEditBoxEventHandler {
        using KSEditBoxEventHandler::KSEditBoxEventHandler;
        bool16 WillingToGiveUpKeyFocus() override { return false; }
    };
    Put<Unwilling>(Find(kTopMarginID));
    dialog->Open();
    dialog->PressDefaultButton();
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogRun, ReturnInAFieldMayLeaveAModelessDialogOpen)
{
    struct Wish : CLXUnknown<IReturnKeepsDialogOpen> {
        using CLXUnknown::CLXUnknown;
        bool16 ReturnKeepsDialogOpen() const override { return true; }
    };
    dialog->SetDialogType(IDialog::kModeless);
    Put<Wish>(dialog->GetDialogPanel());
    dialog->Open();
    user.Key(kVirtualReturnKey);
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogRun, CancelMayStandForResetOrBeHandedOutward)
{
    struct NotClosing : CDialogObserver {
        explicit NotClosing(ILXUnknown* boss) : CDialogObserver(boss) { SetCloseOnCancel(false); }
    };
    Put<NotClosing>(dialog->GetDialogPanel());
    dialog->Open();
    user.Type("99");
    Peek<IIntegerControlData>(Find(kCancelButtonWidgetID))->SetValue(2);
    user.Click(Find(kCancelButtonWidgetID));
    EXPECT_EQ(TextOf(Find(kTopMarginID)), "36");

    const auto* flag = Put<Holder<ICancelWithoutCloseFlag>>(dialog, ICancelWithoutCloseFlag::kIID, true);
    Peek<IIntegerControlData>(Find(kCancelButtonWidgetID))->SetValue(1);
    user.Click(Find(kCancelButtonWidgetID));
    EXPECT_FALSE(flag->Get());
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogRun, TheHostMayAnswerItAtOnce)
{
    The<Dialogs>().pressDefaultButtonAtOnce = true;
    RunDialog(dialog);
    EXPECT_THAT(commands.UndoStepNames(), ElementsAre("Margins"));
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(DialogRun, ADelayedWaitIsResumedOnlyForALivingDialog)
{
    NewDialog(MarginsPanel())->PostDelayedWaitForDialog();
    user.Idle();

    dialog->Open();
    dialog->PostDelayedWaitForDialog();
    // From here on only the host holds it.
    const WeakPtr<IDialog> opened{std::exchange(dialog, nullptr).Get()};
    user.Then([&] { user.Key(kVirtualEscapeKey); });
    user.Idle();
    EXPECT_EQ(opened.Get(), nullptr);
}

TEST_F(DialogRun, ItTellsTheHostsOptionalServices)
{
    struct Monitor : CLXUnknown<IDialogMonitor> {
        using CLXUnknown::CLXUnknown;
        void DialogOpened(const LXString& name) override { heard += "opened " + name.ToUTF8(); }
        void DialogCancelled() override { heard += ", cancelled"; }
        void DialogClosed(const LXString& name) override { heard += ", closed " + name.ToUTF8(); }
        std::string heard;
    };
    struct CountedState : CLXUnknown<IApplicationCountedState> {
        using CLXUnknown::CLXUnknown;
        int32 GetCount() const override { return 1; }
        bool16 IsOn() const override { return on; }
        void SetOn(bool16 isOn) override { on = isOn; }
        bool on = false;
    };
    const Monitor* monitor = Put<Monitor>(Session());
    const CountedState* state = Put<CountedState>(Application());
    NoteHooks().SetName("Page");
    Listener listener{dialog, IWindow::kIID};

    RunWhileUser([&] {
        EXPECT_TRUE(state->on);
        user.Key(kVirtualEscapeKey);
    });
    EXPECT_EQ(monitor->heard, "opened Page, cancelled, closed Page");
    EXPECT_THAT(listener.Take(), ElementsAre(kDialogOpenedMsg, kWindowClosingMsg, kWindowClosedMsg));
    EXPECT_FALSE(state->on);

    RunWhileUser([&] { Window()->CloseWindow(); });
    EXPECT_FALSE(state->on);
}

TEST_F(DialogRun, TheSuppressedUIHandlerStaysAboveTheFilter)
{
    struct Suppressor : KSHostedWidgetEH {
        using KSHostedWidgetEH::KSHostedWidgetEH;
        bool16 KeyDown(IEvent*) override { return true; }
    };
    struct SuppressedUI : CLXUnknown<ISuppressedUI> {
        using CLXUnknown::CLXUnknown;
        ILXUnknown* GetActiveHandler() const override { return handler; }
        InterfacePtr<Suppressor> handler = Make<Suppressor>();
    };
    Suppressor* suppressor = Put<SuppressedUI>(Session())->handler;
    The<Dispatcher>().Push(suppressor, /*exclusive=*/false);

    dialog = NewDialog(MarginsPanel());
    EXPECT_EQ(Window()->GetWindowPolicy(), IWindow::kSuppressedUIModalDialogPolicy);
    dialog->Open();
    user.Key(kVirtualEscapeKey);
    EXPECT_TRUE(dialog->IsOpen());
    The<Dispatcher>().Pop(suppressor);
}

TEST_F(DialogRun, BufferedCommandsAreKeptByOKAndOnlyInAModalDialog)
{
    dialog->SetBufferCommands(true);
    RunWhileUser([&] {
        dialog->SetBufferCommands(false);
        user.Type("12");
        user.Key(kVirtualReturnKey);
    });
    EXPECT_EQ(margins.top, 12);
    EXPECT_THAT(commands.Processed(), testing::Contains(kEndDialogCmdBoss));

    dialog->SetDialogType(IDialog::kModeless);
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_THAT(The<Alerts>().raised.TakeMessages(),
                ElementsAre("Dialogs with a preview button or buffered commands must be modal! Preview "
                            "functionality is not enabled."));
}

TEST_F(DialogPreview, CancelTakesItBackAndAPendingErrorReturnsAfterTheWait)
{
    constexpr ErrorCode kPending = 42;
    RunWhileUser([&] {
        user.Type("50");
        user.Click(Find(kPreviewButtonWidgetID));
        EXPECT_EQ(margins.top, 50);

        ErrorUtils::LXSetGlobalErrorCode(kPending);
        user.Click(Find(kCancelButtonWidgetID));
        EXPECT_EQ(ErrorUtils::LXGetGlobalErrorCode(), kSuccess);
    });
    EXPECT_EQ(ErrorUtils::LXGetGlobalErrorCode(), kPending);
    EXPECT_EQ(margins.top, 36);
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
}

TEST_F(DialogPreview, ItFollowsItsCheckBoxAndNeedsValidFields)
{
    const IControlView* preview = Find(kPreviewButtonWidgetID);
    RunWhileUser([&] {
        user.Type("-1");
        user.Click(preview);
        EXPECT_FALSE(Peek<ITriStateControlData>(preview)->IsSelected());
        EXPECT_TRUE(HasKeyFocus(Find(kTopMarginID)));
        EXPECT_EQ(margins.top, 36);

        user.ReplaceText(Find(kTopMarginID), "50");
        user.Click(preview);
        user.Click(preview);
        EXPECT_EQ(margins.top, 36);
        user.Click(Find(kOKButtonWidgetID));
    });
    EXPECT_EQ(margins.top, 50);
    EXPECT_THAT(commands.UndoStepNames(), ElementsAre("Margins"));
}

TEST_F(DialogRun, APanelsOwnPreviewStateIsReadOnceAndObservedOnce)
{
    struct PreviewState : CLXUnknown<IPanelPreviewState> {
        using CLXUnknown::CLXUnknown;
        ITriStateControlData::TriState GetState() const override { return ITriStateControlData::kSelected; }
        void Deselect(bool16, bool16) override {}
    };
    const IControlView* panel = dialog->GetDialogPanel();
    Put<PreviewState>(panel);
    const NotingController& controller = NoteHooks();
    dialog->Open();
    Peek<IObserver>(panel)->AutoAttach();
    EXPECT_THAT(controller.hooks, ElementsAre("initialize", "apply"));
    EXPECT_EQ(CountAttachments(panel), 1);
    EXPECT_EQ(CountAttachments(Find(kOKButtonWidgetID)), 1);

    Broadcast(panel, kUnselectedMsg, IPanelPreviewState::kIID);
    EXPECT_FALSE(Peek<IDialogController>(panel)->GetPreviewModeOn());
}

TEST_F(DialogRun, ItRunsWithoutAControllerOrAStatus)
{
    TakeAway(dialog->GetDialogPanel(), IDialogController::kIID);
    TakeAway(dialog, IDialogValidationStatus::kIID);
    RunWhileUser([&] { user.Key(kVirtualReturnKey); });
    RunWhileUser([&] { user.Key(kVirtualEscapeKey); });

    dialog->SetDialogPanelID(WidgetID{999});
    dialog->Open();
    EXPECT_FALSE(dialog->IsOpen());
}

} // namespace
