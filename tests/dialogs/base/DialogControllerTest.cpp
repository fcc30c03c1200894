#include "platform/toolkit/DropDownList.h"
#include "sample/controls/Controls.h"
#include "sample/fields/Fields.h"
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
    constexpr WidgetID kCluster{20}, kFirstRadio{21}, kSecondRadio{22}, kBooleanMember{23};
    const Widget cluster{.boss = kClusterBoss,
                         .id = kCluster,
                         .children = {{kRadioButtonBoss, kFirstRadio},
                                      {kRadioButtonBoss, kSecondRadio},
                                      {kPushButtonBoss, kBooleanMember}}};
    dialog = NewDialog({.boss = kDialogPanelBoss, .children = {cluster, PreviewCheckBox({})}});
    EXPECT_EQ(Controller().GetSelectedClusterWidget(kCluster), kInvalidWidgetID);

    for (const WidgetID id : {kFirstRadio, kSecondRadio, kPreviewButtonWidgetID})
        Controller().SetSelectedClusterWidget(kCluster, id);
    EXPECT_EQ(Controller().GetSelectedClusterWidget(kCluster), kSecondRadio);
    EXPECT_FALSE(Peek<ITriStateControlData>(Find(kPreviewButtonWidgetID))->IsSelected()) << "it is no member";

    Controller().SetSelectedClusterWidget(kCluster, kBooleanMember);
    EXPECT_TRUE(Peek<IBooleanControlData>(Find(kBooleanMember))->IsSelected());
}

TEST_F(DialogController, ReachesNumberFieldsAndDropDownLists)
{
    constexpr WidgetID kField{20}, kList{21};
    dialog = NewDialog({.boss = kDialogPanelBoss,
                        .frame = {0, 0, 200, 80},
                        .children = {NumberField(kPercentFieldBoss, kField, {8, 8, 100, 32}, 10, 0, 100),
                                     DropDown(kList, {8, 40, 100, 64}, {"Left", "Right"})}});
    dialog->Open();
    EXPECT_EQ(Controller().QueryListControlDataInterface(kList)->GetString(1), "Right");

    Controller().SetTextValue(kField, 25);
    EXPECT_EQ(Controller().GetTextControlData(kField), "25%");

    const struct {
        const char* typed;
        LXReal value;
        bool isInvalid;
    } cases[] = {{"12+3", 15, false}, {"wide", 0, true}};
    bool16 isInvalid = false, isBlank = false;
    for (const auto& each : cases) {
        user.ReplaceText(Find(kField), each.typed);
        EXPECT_EQ(Controller().GetTextValue(kField, nullptr, &isInvalid, &isBlank), each.value);
        EXPECT_EQ(isInvalid, each.isInvalid) << each.typed;
        EXPECT_FALSE(isBlank);
    }

    Controller().SetTextValueControlState(kField, ITextValue::kShowsBlank);
    EXPECT_EQ(Controller().GetTextValueControlState(kField), ITextValue::kShowsBlank);
    EXPECT_EQ(Controller().GetTextControlData(kField), "");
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
