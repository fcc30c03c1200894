/*
 * Checks the save dialog: the name and extension it proposes, the limit on the length of a path,
 * the type it answers and its questions about existing or locked files. The fixture's dialog
 * offers two types, and the scripts queued with InDialog act as the user while DoDialog runs.
 * Callers count types from 0, whereas the shown dialog and AppendExtensionName count from 1, so
 * the expected numbers differ by one.
 */
#include "platform/host/Edition.h"
#include "tests/dialogs/files/FileDialogTest.h"

namespace {

struct SaveDialog : FileDialogTest {
    SaveDialog()
    {
        dialog->AddFileTypeInfo("Text", "txt");
        // The capitals check that the pattern is shown in lower case, as "*.rtf".
        dialog->AddFileTypeInfo("Rich Text", "RTF");
    }

    // Compares the name that is proposed for defaultName. The script does not confirm, so DoDialog
    // must return false.
    void ExpectProposal(const WideString& defaultName, const WideString& proposed)
    {
        const VDFile file{defaultName};
        InDialog([&](FileDialog& shown) { EXPECT_EQ(shown.name, proposed); });
        EXPECT_FALSE(dialog->DoDialog(&file, &result));
    }

    InterfacePtr<WSaveFileDialogBase> dialog = Make<WSaveFileDialogBase>();
    const VDFile report = File("report.old");
    VDFile result;
};

TEST_F(SaveDialog, ProposesTheTypesExtensionAndRefusesALongPath)
{
    // What is left of 256 characters after the folder and the four of ".rtf". A folder part of 40
    // characters would leave 212.
    const int32 room = 256 - File("").GetString().CharCount() - 4;
    const std::string longest = std::string(room, 'n') + ".rtf";
    int32 type = 1;
    InDialog([&](FileDialog& shown) {
        EXPECT_THAT(shown.types,
                    ElementsAre(FileDialog::Type{"Text", "*.txt"}, FileDialog::Type{"Rich Text", "*.rtf"}));
        EXPECT_EQ(shown.type, 2u);
        EXPECT_EQ(shown.name, "report.rtf");
        EXPECT_EQ(shown.folder, folder.GetString());
        EXPECT_EQ(shown.title, "Save As");
        EXPECT_EQ(shown.options,
                  FOS_SHAREAWARE | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT);

        // One character more than fits, 257 in all, so the path is refused and the dialog stays
        // open.
        shown.Enter(WideString{"n" + longest});
        EXPECT_FALSE(shown.Confirm());
        EXPECT_THAT(Warnings(), ElementsAre("FileNameTooLong"));
        // Entered without an extension. The dialog adds ".rtf", which brings the path to exactly
        // 256 characters, and that is accepted.
        shown.Enter(WideString{std::string(room, 'n')});
        shown.Confirm();
    });
    EXPECT_TRUE(dialog->DoDialog(&report, &result, &type));
    EXPECT_EQ(result, File(longest));
    EXPECT_EQ(type, 1);

    const VDFile elsewhere = NewFile("old/report.txt");
    // The file lies in "old", but with ignoreFolder the dialog opens in the folder of the earlier
    // run.
    InDialog([&](FileDialog& shown) { EXPECT_EQ(shown.folder, folder.GetString()); });
    dialog->DoDialog(&elsewhere, &result, nullptr, /*ignoreFolder=*/true);
}

TEST_F(SaveDialog, FitsTheProposedNameToItsField)
{
    const auto name = [](std::size_t length, const char* end) {
        return WideString{std::string(length, 'n') + end};
    };
    ExpectProposal("a.b.c", "a.b.txt");
    // Name and extension together are cut to 256 characters: 252 and the four of ".txt".
    ExpectProposal(name(255, ""), name(252, ".txt"));
    // The emoji takes two UTF-16 units, at 252 and 253. Cutting at 252 would split the pair, so it
    // goes as a whole and 251 remain.
    ExpectProposal(name(251, "\U0001F600"), name(251, ".txt"));

    // A new dialog has no types, so it keeps the extension of the name and cuts only at 259
    // characters.
    dialog = Make<WSaveFileDialogBase>();
    ExpectProposal("a.b", "a.b");
    ExpectProposal(name(300, ""), name(259, ""));

    dialog->AddFileTypeInfo("Endless", LXString{name(256, "")});
    // The extension alone fills the field, so nothing of the name is left in front of it.
    ExpectProposal("a.b", WideString{"." + std::string(256, 'n')});
}

TEST_F(SaveDialog, LeavesTheNameForATypeThatItDoesNotHave)
{
    struct Naming : WSaveFileDialogBase {
        using WSaveFileDialogBase::AppendExtensionName;
        using WSaveFileDialogBase::WSaveFileDialogBase;
    };
    const auto naming = Make<Naming>();
    naming->AddFileTypeInfo("Text", "txt");

    LXString name = "report.old";
    // Types count from 1 here and there is one, so 0 and 2 lie just outside on either side. Both
    // answer -1 and leave the name alone.
    for (const uint32 type : {0, 2})
        EXPECT_EQ(naming->AppendExtensionName(name, type), -1);
    EXPECT_EQ(name, "report.old");
    // The answer is the length of "report", the position at which the extension begins.
    EXPECT_EQ(naming->AppendExtensionName(name, 1), 6);
    EXPECT_EQ(name, "report.txt");
}

TEST_F(SaveDialog, AnswersTheTypeOfEachRun)
{
    int32 type = 0;
    InDialog([](FileDialog& shown) { shown.SelectType(2); });
    dialog->DoDialog(&report, &result, &type);
    // The second type is 1 for the caller, and it is answered although the dialog was not
    // confirmed.
    EXPECT_EQ(type, 1);

    // Values outside the list, -1 and 2, fall back to the first type. The type chosen in the run
    // before is not carried over either.
    for (const int32 asked : {0, -1, 2}) {
        type = asked;
        InDialog([](FileDialog& shown) { EXPECT_EQ(shown.type, 1u); });
        dialog->DoDialog(&report, &result, &type);
        EXPECT_EQ(type, 0) << asked;
    }
}

TEST_F(SaveDialog, TakesItsDefaultExtensionFromTheEdition)
{
    for (const auto& [features, extension] : {std::pair{kMainFamily, "vddc"}, {kCompanionFamily, "vdst"}}) {
        // Changed between two runs of the same dialog, so the extension has to be looked up anew
        // for each run.
        The<Resources>().locale = LXLocaleId(features, LXLocaleId::kEnglish);
        InDialog([&](FileDialog& shown) { EXPECT_EQ(shown.defaultExtension, extension); });
        dialog->DoDialog(nullptr, &result);
    }
}

TEST_F(SaveDialog, AsksBeforeReplacingOnlyTheDocumentsOwnLockedFile)
{
    const VDFile own = NewFile("own.txt");
    const FileLock locks[] = {FileLock{own.GetString()}, FileLock{NewFile("other.txt").GetString()}};
    LXString question{own.GetString()};
    question.Append(" already exists.\n\tDo you want to replace it?");
    int16 answer = CAlert::kSecondButton;
    // Captures the answer by reference, so the script can change the reply between two
    // confirmations.
    The<Alerts>().handlers.push_back([&](const Alert&) { return answer; });

    InDialog([&](FileDialog& shown) {
        EXPECT_FALSE(shown.Confirm());
        EXPECT_THAT(Warnings(), ElementsAre(question));
        EXPECT_EQ(shown.inUseComplaints, 0);

        answer = CAlert::kFirstButton;
        shown.Enter("other.txt");
        // The lock on a file other than the proposed one leads to the system's complaint. The
        // application asks nothing, even though its question would now be answered with yes.
        EXPECT_FALSE(shown.Confirm());
        EXPECT_THAT(Warnings(), IsEmpty());
        EXPECT_EQ(shown.inUseComplaints, 1);
        EXPECT_EQ(shown.overwriteQuestions, 2);

        shown.Enter("own.txt");
        shown.Confirm();
    });
    EXPECT_TRUE(dialog->DoDialog(&own, &result));
    EXPECT_EQ(result, own);

    // Without an initial file, "own.txt" is no longer the document's own file, so the same choice
    // is refused.
    InDialog([&](FileDialog& shown) {
        shown.Select({"own.txt"});
        EXPECT_FALSE(shown.Confirm());
    });
    dialog->DoDialog(nullptr, &result);
}

} // namespace
