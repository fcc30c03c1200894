/*
 * Runs the open and the save dialog against a simulated system dialog and checks which hooks run,
 * in what order, and how a run ends when something fails. Customized overrides the hooks to log a
 * word each, and Opening and Saving bind it to one dialog class apiece behind the same Run, so the
 * typed fixture puts both through identical tests. A test queues a script with InDialog that plays
 * the user, calls Run, then reads the log. PreDoDialog starts the log afresh, so one dialog object
 * can be run repeatedly. The last test learns the system calls from a good run and then makes them
 * fail one by one.
 */
#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "tests/dialogs/files/FileDialogTest.h"

#include <set>

namespace {

// Controls and radio items share one run of distinct numbers, so a list and an item passed in the
// wrong order cannot match by accident.
enum : DWORD { kCheckBox = 1, kButton, kComboBox, kRadioList, kFirstItem, kSecondItem };

/// Has one custom control of each kind, and notes which of its hooks run.
template <class Base, class Shown>
struct Customized : Base {
    using Base::Base;

    // Passes the answer through, so a hook can log itself and return its result in one expression.
    HRESULT Note(const std::string& hook, HRESULT answer = S_OK)
    {
        hooks.push_back(hook);
        return answer;
    }

    // The exchange hands out initAnswer once and puts S_OK in its place. A failure set by a test
    // therefore hits the first init of a run, and the next one succeeds.
    HRESULT HandleInit(Shown*) override { return Note("init", std::exchange(initAnswer, S_OK)); }
    HRESULT HandleFolderChanging(Shown*, IShellItem*) override { return Note("leaving"); }
    HRESULT HandleFolderChange(Shown*) override { return Note("arrived"); }
    HRESULT HandleCustomButtonClicked(IFileDialogCustomize*, DWORD) override { return Note("button"); }
    HRESULT HandleControlActivating(IFileDialogCustomize*, DWORD) override { return Note("activating"); }
    HRESULT HandleCheckBoxToggled(IFileDialogCustomize*, DWORD, BOOL on) override
    {
        return Note(on ? "on" : "off");
    }

    HRESULT HandleCustomControlItemSelected(IFileDialogCustomize*, DWORD list, DWORD item) override
    {
        return Note(list == kRadioList && item == kFirstItem ? "first item" : "other item");
    }

    LXString GetFileNameLabel() const override { return "Name:"; }
    bool16 HasCustomControl() const override { return true; }

    HRESULT AddAndInitializeCustomControls(IFileDialogCustomize* controls) override
    {
        using Utils = WOpenSaveDlgUtils;
        LXString label = "Options";
        // The elements of a braced list are evaluated in order, so the radio list exists before
        // its two items are added to it.
        const HRESULT results[] = {
            Utils::AddCheckBoxButton(controls, kCheckBox, label, /*checked=*/true, /*disabled=*/false),
            Utils::AddPushButton(controls, kButton, label, /*disabled=*/false),
            Utils::AddComboBox(controls, kComboBox, /*disabled=*/true),
            controls->AddRadioButtonList(kRadioList),
            Utils::AddRadioButtonToRadioList(controls, kRadioList, kFirstItem, label, /*disabled=*/false),
            Utils::AddRadioButtonToRadioList(controls, kRadioList, kSecondItem, label, /*disabled=*/true),
        };
        // Failure codes are negative and S_OK is 0, so the smallest result is a failure if there
        // was one: {S_OK, E_FAIL, S_OK} gives E_FAIL. A failure does not stop the later additions.
        return std::ranges::min(results);
    }

    HRESULT SetCustomControlsValues(IFileDialogCustomize* controls) override
    {
        // The state is fetched before Note runs, since it is an argument. "read" is thus logged
        // even when fetching failed, and the failure is still returned.
        return Note("read", controls->GetCheckButtonState(kCheckBox, &isChecked));
    }

    std::vector<std::string> hooks;
    HRESULT initAnswer = S_OK;
    // Starts as TRUE, so a FALSE after the run can only have come from reading the control back.
    BOOL isChecked = TRUE;
};

struct Opening : Customized<WOpenFileDialogBase, IFileOpenDialog> {
    using Customized::Customized;

    bool Run(const VDFile& file)
    {
        SysFileList files;
        return DoDialog(&file, files, /*allowSeveral=*/true);
    }

    LXString GetOpenButtonLabel() const override { return "Go"; }
    // Assigns the list instead of adding to it, which drops the hooks of the run before.
    void PreDoDialog(const VDFile*, bool16, const LXString*, const LXString*) override { hooks = {"before"}; }
    // Is reached when a shown dialog is confirmed or cancelled. When a system call fails, the log
    // ends earlier, as the last test expects.
    void PostDoDialog(bool16& result, SysFileList&) override { Note(result ? "confirmed" : "cancelled"); }
};

struct Saving : Customized<WSaveFileDialogBase, IFileSaveDialog> {
    explicit Saving(ILXUnknown* boss) : Customized(boss) { AddFileTypeInfo("Text", "txt"); }

    bool Run(const VDFile& file)
    {
        VDFile result;
        return DoDialog(&file, &result);
    }

    LXString GetSaveButtonLabel() const override { return "Go"; }
    void PreDoDialog(const VDFile*, bool16, bool16, const LXString*) override { hooks = {"before"}; }
    void PostDoDialog(bool16& result, VDFile*) override { Note(result ? "confirmed" : "cancelled"); }
};

// The tests reach these members through this->, because the base class depends on the type
// parameter and plain names are not looked up in it.
template <class Dialog>
struct FileDialogHooks : FileDialogTest {
    InterfacePtr<Dialog> dialog = Make<Dialog>();
    const VDFile file = NewFile("notes.txt");
};

using BothDialogs = testing::Types<Opening, Saving>;
TYPED_TEST_SUITE(FileDialogHooks, BothDialogs);

TYPED_TEST(FileDialogHooks, FollowWhatTheUserDoes)
{
    The<Resources>().AddTranslation("Options", "Optionen");
    this->InDialog([&](FileDialog& shown) {
        EXPECT_EQ(shown.buttonLabel, "Go");
        EXPECT_EQ(shown.nameLabel, "Name:");
        EXPECT_EQ(shown.controls[kCheckBox].label, "Optionen");
        EXPECT_FALSE(shown.controls[kComboBox].isEnabled);
        EXPECT_FALSE(shown.controls[kRadioList].items[kSecondItem].isEnabled);
        shown.GoTo(this->folder.GetString());
        shown.Toggle(kCheckBox);
        shown.ClickButton(kButton);
        shown.SelectItem(kRadioList, kFirstItem);
        shown.Confirm();
    });
    EXPECT_TRUE(this->dialog->Run(this->file));
    // The first "leaving" and "arrived" belong to the dialog's opening, the second pair to GoTo.
    // The box was added checked, so toggling it logs "off". The controls are read between the
    // confirmation and PostDoDialog.
    EXPECT_THAT(this->dialog->hooks,
                ElementsAre("before", "init", "leaving", "arrived", "leaving", "arrived", "off", "button",
                            "activating", "first item", "read", "confirmed"));
    EXPECT_FALSE(this->dialog->isChecked);
}

TYPED_TEST(FileDialogHooks, RetryAFailedInitAndRefreshTheNameOnce)
{
    // The init at opening fails and cuts that folder change short, so the log has no "leaving" for
    // it. GoTo then brings the second init and the one complete pair.
    this->dialog->initAnswer = E_FAIL;
    this->InDialog([&](FileDialog& shown) {
        shown.GoTo(this->folder.GetString());
        // Forgets the calls made so far, so that the count below covers just the two selections.
        The<ComCalls>().made.clear();
        shown.Select({"notes.txt"});
        shown.Select({"notes.txt"});
        EXPECT_EQ(std::ranges::count(The<ComCalls>().made, "SetFileName"), 2);
        EXPECT_EQ(shown.name, "notes.txt");
    });
    // The script ends without confirming, which counts as cancelling.
    EXPECT_FALSE(this->dialog->Run(this->file));
    EXPECT_THAT(this->dialog->hooks, ElementsAre("before", "init", "init", "leaving", "arrived", "cancelled"));
}

TYPED_TEST(FileDialogHooks, ShowNothingWhileAlertsAreOff)
{
    The<Alerts>().areSwitchedOn = false;
    EXPECT_FALSE(this->dialog->Run(this->file));
    // PreDoDialog still runs, but neither init nor PostDoDialog follows, so no script is queued
    // for this run.
    EXPECT_THAT(this->dialog->hooks, ElementsAre("before"));
}

// The fixture finds any object, text or advice that a failure leaves behind.
TYPED_TEST(FileDialogHooks, EndWithAnyFailingSystemCall)
{
    ComCalls& calls = The<ComCalls>();
    std::set<std::string> beforeShowing;
    this->InDialog([&](FileDialog& shown) {
        // Takes the names before "Show", each once, as the calls that prepare the dialog.
        beforeShowing.insert(calls.made.begin(), std::ranges::find(calls.made, "Show"));
        shown.Confirm();
        // Drops what was called up to and during the confirmation, which leaves the calls made
        // after the script for the second set.
        calls.made.clear();
    });
    ASSERT_TRUE(this->dialog->Run(this->file));
    std::set<std::string> afterShowing{calls.made.begin(), calls.made.end()};
    // Makes sure that both sets hold what they should, as the loops below would pass without
    // checking anything if the sets were empty.
    ASSERT_TRUE(beforeShowing.contains("SetFolder") && afterShowing.contains("GetDisplayName"));

    // A dialog does without its folder, and one whose options are unknown is taken to hold a single file.
    beforeShowing.erase("SHCreateItemFromParsingName");
    beforeShowing.erase("IShellItem");
    afterShowing.erase("GetOptions");

    for (const std::string& call : beforeShowing) {
        calls.failing = call;
        EXPECT_FALSE(this->dialog->Run(this->file)) << call;
        EXPECT_THAT(this->dialog->hooks, ElementsAre("before")) << call;
    }
    for (const std::string& call : afterShowing) {
        // The failure left by the previous round must go before the dialog is shown, and the new
        // one is set only after a successful Confirm, so that it strikes while the result is
        // collected.
        calls.failing.clear();
        this->InDialog([&](FileDialog& shown) {
            EXPECT_TRUE(shown.Confirm());
            calls.failing = call;
        });
        EXPECT_FALSE(this->dialog->Run(this->file)) << call;
        // The log ends with "arrived" if the call fails before the custom controls are read, and
        // with "read" if it fails later.
        EXPECT_THAT(this->dialog->hooks.back(), testing::AnyOf("arrived", "read")) << call;
    }
}

} // namespace
