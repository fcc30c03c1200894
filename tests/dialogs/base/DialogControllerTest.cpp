#include "platform/toolkit/ButtonGroups.h"
#include "platform/toolkit/DropDownList.h"
#include "tests/dialogs/base/DialogTest.h"

namespace {

struct DialogController : DialogTest {
    DialogController() { dialog = NewDialog(MarginsPanel(/*withPreview=*/true)); }

    IDialogController& Controller() const { return *Peek<IDialogController>(dialog->GetDialogPanel()); }
};

TEST_F(DialogController, ReachesButtonsByTheirIDs)
{
    using TriState = ITriStateControlData::TriState;
    Listener listener{Find(kPreviewButtonWidgetID), ITriStateControlData::kIID};
    Controller().SetTriStateControlData(kPreviewButtonWidgetID, true, nullptr, true, /*notify=*/false);
    EXPECT_EQ(Controller().GetTriStateControlData(kPreviewButtonWidgetID), ITriStateControlData::kSelected);
    Controller().SetTriStateControlData(kPreviewButtonWidgetID, TriState{1});
    Controller().SetTriStateControlData(kPreviewButtonWidgetID, TriState{5});
    EXPECT_THAT(listener.Take(), ElementsAre(kMixedMsg, kUnselectedMsg));

    Controller().SetBooleanControlData(kOKButtonWidgetID, 3);
    EXPECT_TRUE(Controller().GetBooleanControlData(kOKButtonWidgetID));
    Controller().SetBooleanControlData(kOKButtonWidgetID, false);
    EXPECT_FALSE(Controller().GetBooleanControlData(kOKButtonWidgetID));
}

TEST_F(DialogController, SelectsAndReportsTheMemberOfACluster)
{
    struct Selection : CLXUnknown<IClusterSelection> {
        using CLXUnknown::CLXUnknown;
        InterfacePtr<IControlView> QuerySelectedWidget() const override { return ChildrenOf(this).back(); }
    };
    constexpr WidgetID kCluster{20}, kTriStateMember{21}, kBooleanMember{22};
    const Widget cluster{.boss = kPanelBoss,
                         .id = kCluster,
                         .children = {{kCheckBoxBoss, kTriStateMember}, {kPushButtonBoss, kBooleanMember}}};
    dialog = NewDialog({.boss = kDialogPanelBoss, .children = {cluster, PreviewCheckBox({})}});
    Put<Selection>(Find(kCluster));

    for (const WidgetID id : {kTriStateMember, kBooleanMember, kPreviewButtonWidgetID})
        Controller().SetSelectedClusterWidget(kCluster, id);
    EXPECT_TRUE(Peek<ITriStateControlData>(Find(kTriStateMember))->IsSelected());
    EXPECT_TRUE(Peek<IBooleanControlData>(Find(kBooleanMember))->IsSelected());
    EXPECT_FALSE(Peek<ITriStateControlData>(Find(kPreviewButtonWidgetID))->IsSelected()) << "it is no member";
    EXPECT_EQ(Controller().GetSelectedClusterWidget(kCluster), kBooleanMember);
}

TEST_F(DialogController, SearchesAPanelThatItIsGiven)
{
    const InterfacePtr<IPanelControlData> other{Build(MarginsPanel())};
    Controller().SetTextControlData(kTopMarginID, "elsewhere", other);
    EXPECT_EQ(Controller().GetTextControlData(kTopMarginID, other), "elsewhere");
    EXPECT_EQ(Controller().GetTextControlData(kTopMarginID), "");
}

TEST_F(DialogController, AnswersEmptyValuesForWhatIsMissing)
{
    for (const WidgetID id : {WidgetID{999}, kUnnamedWidgetID}) {
        Controller().SetTextValue(id, 1);
        Controller().SetSelectedClusterWidget(id, kPreviewButtonWidgetID);
        Controller().SelectDialogWidget(id);

        bool16 untouched = 5;
        EXPECT_EQ(Controller().GetTextValue(id, nullptr, &untouched, &untouched), 0);
        EXPECT_EQ(untouched, 5);
        EXPECT_EQ(Controller().GetTextValueControlState(id), ITextValue::kShowsNumber);
        EXPECT_EQ(Controller().GetSelectedClusterWidget(id), kInvalidWidgetID);
        EXPECT_FALSE(Controller().QueryListControlDataInterface(id));
    }
}

TEST_F(DialogController, IsNotInitialisedWhileItResets)
{
    NotingController& controller = NoteHooks();
    Controller().InitializeDialog(Session()->GetActiveContext());
    controller.inHook = [&](const std::string&) { EXPECT_FALSE(controller.HasBeenInitialized()); };
    Controller().ResetDialog();
    EXPECT_THAT(controller.hooks, ElementsAre("initialize", "initialize"));
    EXPECT_TRUE(controller.HasBeenInitialized());
}

TEST_F(DialogController, HoldsTheContextOfItsChoiceUntilTheDialogCloses)
{
    struct OwnContext : CDialogController {
        using CDialogController::CDialogController;
        InterfacePtr<IActiveContext> QueryDialogContext() override { return own; }
        void InitializeDialogFields(IActiveContext* context) override { EXPECT_EQ(context, own); }
        InterfacePtr<IActiveContext> own = CreateObject<IActiveContext>(kActiveContextBoss);
    };
    const OwnContext* controller = Put<OwnContext>(dialog->GetDialogPanel());
    dialog->Open();
    EXPECT_EQ(ReferenceCount(controller->own), 2);
    dialog->Close();
    EXPECT_EQ(ReferenceCount(controller->own), 1);
}

} // namespace
