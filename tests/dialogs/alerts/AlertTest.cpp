#include "dialogs/alerts/KSClientAlertImpl.h"
#include "platform/host/DataHolders.h"
#include "platform/win32/MessageBox.h"
#include "sample/dialogs/AlertViews.h"
#include "standin/host/Resources.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/MessageBox.h"
#include "standin/toolkit/NodeManager.h"
#include "standin/win32/System.h"
#include "tests/dialogs/base/DialogTest.h"

#include <future>

namespace {

constexpr int16 kNotShown = 9;

struct ClientAlert : DialogTest {
    ClientAlert() { UseClientAlerts(); }

    static int16 AskToSave(int16 defaultButton = CAlert::kFirstButton, bool showWhenOff = false)
    {
        return CAlert::ModalAlert("Save the changes?", "Save", "Discard", "Cancel", defaultButton,
                                  CAlert::kWarningIcon, showWhenOff);
    }

    static int16 Warn(int32 key, bool hasCancel = true)
    {
        return CAlert::WarningAlertWithDontShowAgain("Careful", key, hasCancel, CAlert::kWarningIcon,
                                                     kNullString, kNullString, kNullString, kNotShown);
    }

    static std::string LabelsInFrontBox()
    {
        std::string labels;
        for (const ShownBox::Button& button : FrontMessageBox().buttons)
            labels += '[' + button.label.ToUTF8() + ']';
        return labels;
    }

    void ThenClick(const char* label)
    {
        user.Then([this, label] { user.Click(MessageBoxButton(label)); });
    }

    Alerts& alerts = The<Alerts>();
};

TEST_F(ClientAlert, ShowsTheButtonsThatItsLabelsCallFor)
{
    const struct {
        std::array<const char*, 3> labels;
        const char* shown;
        const char* pressed;
        int16 answer;
    } cases[] = {
        {{"OK", "", ""}, "[OK]", "OK", 1},
        {{"OK", "Cancel", "Help"}, "[OK][Cancel]", "Cancel", 2},
        {{"Yes", "No", "Cancel"}, "[Yes][No][Cancel]", "Cancel", 3},
        {{"Yes", "No", "Maybe"}, "[Yes][No]", "No", 2},
        {{"Update", "Cancel", "Help"}, "[Update][Cancel]", "Cancel", 2},
        {{"Go on", "", ""}, "[Go on]", "Go on", 1},
        {{"Keep", "Drop", ""}, "[Keep][Drop]", "Drop", 2},
        {{"Save", "Discard", "Cancel"}, "[Save][Discard][Cancel]", "Discard", 2},
        {{"One", "Two", "Three"}, "[One][Two][Three]", "Three", 3},
    };
    for (const auto& each : cases) {
        user.Then([&] {
            EXPECT_EQ(LabelsInFrontBox(), each.shown);
            user.Click(MessageBoxButton(each.pressed));
        });
        const auto [first, second, third] = each.labels;
        EXPECT_EQ(CAlert::ModalAlert("Well?", first, second, third, 1, CAlert::kErrorIcon), each.answer)
            << each.shown;
    }
}

TEST_F(ClientAlert, ReturnPressesTheDefaultOrTheLastButtonThatThereIs)
{
    const auto pressReturn = [&] { user.Key(kVirtualReturnKey); };
    for (const auto& [given, answer] : {std::pair{0, 1}, {2, 2}, {3, 3}, {4, 1}}) {
        user.Then(pressReturn);
        EXPECT_EQ(AskToSave(given), answer);
    }
    user.Then(pressReturn);
    EXPECT_EQ(CAlert::ModalAlert("Well?", "Yes", "No", "", 3, CAlert::kQuestionIcon), 2);

    user.Then([] { The<Desktop>().FrontWindow()->CloseWindow(); });
    EXPECT_EQ(AskToSave(3), 3);
}

TEST_F(ClientAlert, EscapeFromYesOrNoIsANo)
{
    user.Then([&] { user.Key(kVirtualEscapeKey); });
    EXPECT_EQ(CAlert::ModalAlert("Well?", "Yes", "No", "", 1, CAlert::kQuestionIcon), 2);
}

TEST_F(ClientAlert, ComparesItsLabelsInTheUsersLanguage)
{
    The<Resources>().AddTranslation("Yes", "Ja");
    The<Resources>().AddTranslation("Well?", "Nun?");
    user.Then([&] {
        EXPECT_EQ(FrontMessageBox().message, "Nun?");
        EXPECT_EQ(LabelsInFrontBox(), "[Ja][No]");
        user.Key(kVirtualReturnKey);
    });
    CAlert::ModalAlert("Well?", "Yes", "No", "Maybe", 1, CAlert::kQuestionIcon);
}

TEST_F(ClientAlert, IsModalOverTheFrontDialogAndKeepsFurtherAlertsAway)
{
    dialog->Open();
    user.Then([&] {
        const ShownBox& box = FrontMessageBox();
        EXPECT_EQ(box.parent, CastUINodeToOSWindow(Peek<IWindowToolkitNode>(dialog))->GetPlatformWindow());
        EXPECT_EQ(box.caption, "Verdanta");
        EXPECT_EQ(box.picture, AlertPicture::kWarning);
        EXPECT_FALSE(box.buttons.back().showsMnemonic);
        EXPECT_THAT(Modality(), ElementsAre(2, 2, 2));
        EXPECT_TRUE(The<Dialogs>().isMessageBoxRunning);

        int16 applyToAll = false;
        EXPECT_EQ(AskToSave(2), 2);
        EXPECT_EQ(Warn(1), kNotShown);
        EXPECT_EQ(CAlert::AlertWithApplyToAll(&applyToAll, "Replace?", "", "", ""), 1);
        user.Key(kVirtualEscapeKey);
    });
    EXPECT_EQ(AskToSave(), 3);
    EXPECT_THAT(Modality(), ElementsAre(1, 1, 1));
    EXPECT_FALSE(The<Dialogs>().isMessageBoxRunning);
    EXPECT_TRUE(alerts.lastEventCausedAlert);
}

TEST_F(ClientAlert, SwitchedOffIsLeftToTheHandlers)
{
    alerts.areSwitchedOn = false;
    EXPECT_EQ(AskToSave(3), 3);
    EXPECT_EQ(Warn(1), kNotShown);

    alerts.handlers.push_back([](const Alert&) { return CAlert::kSecondButton; });
    EXPECT_EQ(AskToSave(), 2);
    EXPECT_EQ(Warn(1), CAlert::kCancel);
    EXPECT_EQ(Warn(1, /*hasCancel=*/false), CAlert::kOK);
    UtilsBoss::QueryUtils<IAlertUtils>()->SetShowWarning(1, false);
    EXPECT_EQ(Warn(1), kNotShown);

    ThenClick("Cancel");
    EXPECT_EQ(AskToSave(1, /*showWhenOff=*/true), 3);
}

TEST_F(ClientAlert, FromAnotherThreadGoesToTheBackgroundHandler)
{
    // The box that is up on this thread doesn't count on the other.
    user.Then([&] {
        std::async(std::launch::async, [] {
            int16 applyToAll = false;
            EXPECT_EQ(AskToSave(3), 3);
            EXPECT_EQ(Warn(1), kNotShown);
            EXPECT_EQ(CAlert::AlertWithApplyToAll(&applyToAll, "Replace?", "", "", ""), 1);
        }).get();
        user.Click(MessageBoxButton("Discard"));
    });
    EXPECT_EQ(AskToSave(), 2);
    EXPECT_THAT(alerts.fromOtherThreads.TakeMessages(),
                ElementsAre("Save the changes?", "Careful", "Replace?"));
}

TEST_F(ClientAlert, AWarningShowsUntilTheUserSaysNeverAgain)
{
    const struct {
        int32 key;
        bool neverAgain;
        WidgetID button;
        int16 answer;
    } cases[] = {
        {1, false, kOKButtonWidgetID, 1},
        {1, false, kCancelButtonWidgetID, 3},
        {1, true, kOKButtonWidgetID, 2},
        {2, true, kCancelButtonWidgetID, 4},
    };
    for (const auto& each : cases) {
        user.Then([&] {
            EXPECT_EQ(TextOf(InFrontDialog(kAlertMessageID)), "Careful");
            if (each.neverAgain)
                user.Click(InFrontDialog(kDontShowAgainCheckBoxID));
            user.Click(InFrontDialog(each.button));
        });
        EXPECT_EQ(Warn(each.key), each.answer);
    }
    EXPECT_EQ(Warn(1), kNotShown);
    EXPECT_EQ(Warn(2), kNotShown);
}

TEST_F(ClientAlert, AWarningIsTitledAndPicturedByItsKind)
{
    const struct {
        int32 icon;
        const char* title;
        const char* shownTitle;
        RsrcID picture;
    } cases[] = {{1, "", "Information", 280},
                 {3, "", "Warning", 276},
                 {4, "Links", "Links", 264},
                 {77, "", "Warning", 77}};
    for (const auto& each : cases) {
        user.Then([&] {
            EXPECT_EQ(Peek<IWindow>(FrontDialog())->GetTitle(), each.shownTitle);
            EXPECT_EQ(InFrontDialog(kWarningIconWidgetID)->GetRsrcID(), each.picture);
            EXPECT_EQ(TextOf(InFrontDialog(kOKButtonWidgetID)), "Go on");
            EXPECT_FALSE(FindDescendant(FrontDialog(), kCancelButtonWidgetID));
            user.Key(kVirtualReturnKey);
        });
        CAlert::WarningAlertWithDontShowAgain("Careful", 1, /*hasCancel=*/false, each.icon, each.title,
                                              "Go on");
    }
}

TEST_F(ClientAlert, ApplyToAllAnswersItsButtonAndItsCheckBox)
{
    int16 applyToAll = false;
    user.Then([&] {
        EXPECT_FALSE(InFrontDialog(kThirdAlertButtonWidgetID)->IsVisible());
        user.Click(InFrontDialog(kApplyToAllCheckBoxWidgetID));
        user.Click(InFrontDialog(kSecondAlertButtonWidgetID));
    });
    EXPECT_EQ(CAlert::AlertWithApplyToAll(&applyToAll, "Replace?", "Replace", "Skip", ""), 2);
    EXPECT_EQ(applyToAll, 2);

    user.Then([&] {
        user.Click(InFrontDialog(kApplyToAllCheckBoxWidgetID));
        user.Key(kVirtualReturnKey);
    });
    EXPECT_EQ(CAlert::AlertWithApplyToAll(&applyToAll, "Replace?", "", "", ""), 1);
    EXPECT_EQ(applyToAll, 0);
}

TEST_F(ClientAlert, DoesWithoutAViewOrItsWidgets)
{
    The<Resources>().AddView(kHostUIPlugIn, kApplyToAllViewID, {.boss = kDialogPanelBoss});
    int16 applyToAll = 5;
    user.Then([&] { user.Key(kVirtualReturnKey); });
    EXPECT_EQ(CAlert::AlertWithApplyToAll(&applyToAll, "Replace?", "One", "Two", ""), 1);
    EXPECT_EQ(applyToAll, 5);

    The<Dialogs>().create = nullptr;
    EXPECT_EQ(Warn(1), kNotShown);
}

TEST_F(ClientAlert, AtStartUpIsTheSystemsBox)
{
    const struct {
        int16 buttons, defaultButton, icon;
        UINT style;
        const char* pressed;
        int16 answer;
    } cases[] = {
        {9, 1, 9, MB_SYSTEMMODAL | MB_ICONERROR | MB_OK, "OK", 1},
        {1, 2, 4, MB_SYSTEMMODAL | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_YESNO, "No", 2},
        {2, 1, 1, MB_SYSTEMMODAL | MB_ICONINFORMATION | MB_OKCANCEL, "Cancel", 2},
        {3, 3, 2, MB_SYSTEMMODAL | MB_DEFBUTTON3 | MB_ICONWARNING | MB_YESNOCANCEL, "Cancel", 3},
    };
    for (const auto& each : cases) {
        user.Then([&] {
            EXPECT_EQ(FrontMessageBox().systemStyle, each.style);
            user.Click(MessageBoxButton(each.pressed));
        });
        EXPECT_EQ(
            alerts.implementation->StartupModalAlert("Well?", each.buttons, each.defaultButton, each.icon),
            each.answer);
    }

    The<NodeManager>().isRunning = false;
    ThenClick("OK");
    EXPECT_EQ(AskToSave(3), 1);
}

TEST_F(ClientAlert, AtStartUpIsCaptionedByTheExecutableHoweverLongItsPath)
{
    The<Process>().executable = WideString{"C:\\" + std::string(3000, 'x') + "\\Layout.exe"};
    The<Resources>().locale = {0, LXLocaleId::kHebrew};
    user.Then([&] {
        EXPECT_EQ(FrontMessageBox().caption, "Layout.exe");
        EXPECT_EQ(FrontMessageBox().systemStyle, MB_RTLREADING | MB_RIGHT | MB_SYSTEMMODAL | MB_ICONERROR);
        user.Key(kVirtualReturnKey);
    });
    alerts.implementation->StartupErrorAlert("No fonts");
}

} // namespace
