/*
 * Checks what the open dialog shows and returns: its filters, title, options, start folder and
 * owner, and how it treats files that are gone or in use. PlaceDialog opens up some inherited
 * members and switches on the existence check, the handling of files in use and, on request, the
 * picking of folders. The fixture builds one with four extensions, and a test queues a script with
 * InDialog before DoDialog, which runs it against the simulated dialog. A script that does not
 * confirm makes DoDialog return false.
 */
#include "dialogs/base/ModalDialogState.h"
#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "sample/dialogs/MarginsDialog.h"
#include "standin/host/Documents.h"
#include "standin/host/Session.h"
#include "standin/host/dialogs/Dialogs.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/Window.h"
#include "standin/win32/WindowTable.h"
#include "tests/dialogs/files/FileDialogTest.h"

namespace {

using Type = FileDialog::Type;

/// Also takes files that the application has open, and looks for those in use.
struct PlaceDialog : WOpenFileDialogBase {
    using WOpenFileDialogBase::AddAllSupportedFilesFilter;
    using WOpenFileDialogBase::GetDefaultFilterIndex;
    using WOpenFileDialogBase::WOpenFileDialogBase;

    void Add(const LXString& filter, const LXString& extension) { AddExtension(&filter, &extension); }
    bool SelectDirectoriesOnly() const override { return picksFolders; }
    bool16 ShouldCheckFileExistenceOnFileOK() const override { return true; }

    // Hands the decision to DontShowWarningIfOpened. The dialog's answer depends on whether one
    // file or several are being chosen, as the test with locked files shows.
    HRESULT HandleShareViolation(IFileOpenDialog* dialog, IShellItem* item,
                                 FDE_SHAREVIOLATION_RESPONSE* response) override
    {
        return DontShowWarningIfOpened(dialog, item, response);
    }

    // Read through SelectDirectoriesOnly, so a test can still set it on a finished dialog before
    // calling DoDialog.
    bool picksFolders = false;
};

struct OpenDialog : FileDialogTest {
    // Is static and takes the boss class because a test needs further dialogs of the same class
    // and of another one: the last folder is remembered by class.
    static InterfacePtr<PlaceDialog>
    NewPlaceDialog(const ClassID& bossClass = ClassID::Named("PlaceDialogBoss"))
    {
        DefineBoss(bossClass).With<PlaceDialog>();
        auto made = Hold(As<PlaceDialog>(NewBoss(bossClass)));
        // The two filters are added in turns on purpose. Extensions under the same name must end
        // up in one entry, "*.png;*.jpg", and All Files must come first although it is added last.
        made->Add("Images", "png");
        made->Add("Text", "html");
        made->Add("Text", "htm");
        made->Add("Images", "jpg");
        made->AppendAllFilesToFilterList();
        return made;
    }

    InterfacePtr<PlaceDialog> dialog = NewPlaceDialog();
    SysFileList files;
};

TEST_F(OpenDialog, RefusesAVanishedFileReturnsGoodOnesAndRemembersTheirFolder)
{
    const VDFile first = NewFile("art/a.png"), second = NewFile("art/b.png");
    NewFile("art/gone.png");
    // Written in capitals to show that the match with "htm" ignores case. It selects Text, which
    // is number 3 because the dialog counts its types from 1.
    dialog->SetDefaultExtension("HTM");

    InDialog([&](FileDialog& shown) {
        EXPECT_THAT(shown.types, ElementsAre(Type{"All Files", "*.*"}, Type{"Images", "*.png;*.jpg"},
                                             Type{"Text", "*.html;*.htm"}));
        EXPECT_EQ(shown.type, 3u);
        EXPECT_EQ(shown.title, "Open a File");
        EXPECT_EQ(shown.folder, folder.GetString());
        EXPECT_EQ(shown.options, FOS_SHAREAWARE | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_ALLOWMULTISELECT);
        EXPECT_TRUE(AcquireModalDialogAndCursorState::IsExternalModalDialogRunning());
        EXPECT_EQ(The<Dialogs>().systemDialogDepth, 1);

        shown.GoTo(File("art").GetString());
        shown.Select({"a.png", "gone.png"});
        // The file has to exist while it is selected and be gone when the choice is confirmed, so
        // that the dialog's own check is what refuses it.
        std::filesystem::remove(root / "art/gone.png");
        EXPECT_FALSE(shown.Confirm());
        EXPECT_THAT(Warnings(),
                    ElementsAre("Cannot access gone.png.  Filename may contain illegal characters."));

        // The refusal left the dialog open, so the same script goes on with a valid choice.
        shown.Select({"a.png", "b.png"});
        shown.Confirm();
    });
    ASSERT_TRUE(dialog->DoDialog(&folder, files, /*allowSeveral=*/true));
    ASSERT_EQ(files.GetFileCount(), 2);
    EXPECT_EQ(*files.GetNthFile(0), first);
    EXPECT_EQ(*files.GetNthFile(1), second);

    // The confirmed choice made "art" the remembered folder. A new dialog of the same boss class
    // starts there when it gets no initial file, while one of another class does not.
    InDialog([&](FileDialog& shown) { EXPECT_EQ(shown.folder, File("art").GetString()); });
    EXPECT_FALSE(NewPlaceDialog()->DoDialog(nullptr, files));
    InDialog([&](FileDialog& shown) { EXPECT_EQ(shown.folder, "Z:\\"); });
    EXPECT_FALSE(NewPlaceDialog(ClassID::Named("OtherDialogBoss"))->DoDialog(nullptr, files));
}

TEST_F(OpenDialog, OrdersItsTranslatedFiltersAndPreselectsOne)
{
    The<Resources>().AddTranslation("All Files", "Alle");
    The<Resources>().AddTranslation("Images", "Bilder");
    // Builds the dialog again, so that its filters are added with the translations in place.
    dialog = NewPlaceDialog();
    // A filter without a name gets no entry in the list.
    dialog->Add("", "none");
    dialog->AppendAllFilesToFilterList();
    dialog->AddAllSupportedFilesFilter("Readable");
    // Adding the same entry a second time, here and for All Files above, must not list it twice.
    dialog->AddAllSupportedFilesFilter("Readable");
    InDialog([&](FileDialog& shown) {
        // The combined filter gathers the extensions filter by filter, not in the order in which
        // they were added, and stands right after All Files.
        EXPECT_THAT(shown.types, ElementsAre(Type{"Alle", "*.*"}, Type{"Readable", "*.png;*.jpg;*.html;*.htm"},
                                             Type{"Bilder", "*.png;*.jpg"}, Type{"Text", "*.html;*.htm"}));
    });
    dialog->DoDialog(nullptr, files);

    const struct {
        const char *filter, *extension;
        uint32 index;
    } cases[] = {
        {"", "", 0}, {"", "png", 3}, {"", "ht", 0}, {"Images", "htm", 3}, {"Sounds", "htm", 0},
    };
    for (auto [filter, extension, index] : cases) {
        dialog->SetDefaultFilter(filter);
        dialog->SetDefaultExtension(extension);
        EXPECT_EQ(dialog->GetDefaultFilterIndex(), index) << filter << " " << extension;
    }
}

TEST_F(OpenDialog, PicksAFolderWithoutFiltersAndProposesNoNameWithASlash)
{
    NewFile("art/a.png");
    dialog->picksFolders = true;
    // The first flag reaches the dialog, the second does not: DoDialog is called without
    // allowSeveral, and the options below lack it.
    dialog->SetAdditionalFOSFlags(FOS_FORCEFILESYSTEM | FOS_ALLOWMULTISELECT);
    The<Resources>().AddTranslation("#WSelectFolder", "Select a Folder");
    WideString slashed = folder.GetString();
    // The last part of the path is "a/b". A name with a slash is not proposed, so the name field
    // stays empty.
    slashed.Append("\\a/b");
    const VDFile initial{slashed};

    InDialog([&](FileDialog& shown) {
        EXPECT_THAT(shown.types, IsEmpty());
        EXPECT_EQ(shown.title, "Select a Folder");
        EXPECT_EQ(shown.options, FOS_SHAREAWARE | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM |
                                     FOS_PICKFOLDERS);
        EXPECT_EQ(shown.name, "");
        shown.Select({"art"});
        shown.Confirm();
    });
    ASSERT_TRUE(dialog->DoDialog(&initial, files));
    EXPECT_EQ(*files.GetNthFile(0), File("art"));
}

TEST_F(OpenDialog, AFileInUseKeepsOnlyASingleChoiceOpen)
{
    // The array keeps the three files locked until the test ends. Two of them become files of open
    // documents below, the third belongs to no document.
    const FileLock locks[] = {FileLock{NewFile("a").GetString()}, FileLock{NewFile("b").GetString()},
                              FileLock{NewFile("foreign").GetString()}};
    SetDocumentFile(NewDocument(), File("a"));
    SetDocumentFile(NewDocument(), File("b"));
    const LXString inUse = "This file is already in use by another application.";

    InDialog([&](FileDialog& shown) {
        // Chosen alone, either file is refused. The complaint is counted once over both rounds,
        // and the application's own warning also appears once.
        for (const char* name : {"foreign", "a"}) {
            shown.Select({name});
            EXPECT_FALSE(shown.Confirm());
            EXPECT_EQ(shown.inUseComplaints, 1);
        }
    });
    EXPECT_FALSE(dialog->DoDialog(&folder, files));
    EXPECT_THAT(Warnings(), ElementsAre(inUse));

    // With several files allowed, the same kind of file no longer stops the dialog: it closes with
    // success and gives one warning for each of the two files.
    InDialog([&](FileDialog& shown) {
        shown.Select({"a", "b"});
        shown.Confirm();
    });
    EXPECT_TRUE(dialog->DoDialog(&folder, files, /*allowSeveral=*/true));
    EXPECT_THAT(Warnings(), ElementsAre(inUse, inUse));
}

TEST_F(OpenDialog, IsCentredAndBelongsToTheActiveDialogOrElseTheApplication)
{
    // The odd width and the negative left edge bring rounding into the centring. Vertically, a box
    // of 480 in 800 leaves 160 above and below, hence 160 and 640.
    The<Desktop>().screen = {-1001, 0, 0, 800};
    const auto margins = NewDialog(MarginsPanel());
    IWindow* window = Peek<IWindow>(margins);
    const HWND dialogHandle = NewNativeWindow("Dialog", {});
    const HWND applicationHandle = NewNativeWindow("Application", {});
    window->SetSysWindow(dialogHandle);
    // Runs a whole file dialog inside the running margins dialog, so the owner can be checked
    // again after each change of the active window.
    const auto expectOwner = [&](HWND owner) {
        InDialog([=](FileDialog& shown) {
            EXPECT_EQ(shown.owner, owner);
            EXPECT_EQ(LXRect{The<WindowTable>().Find(shown.window)->bounds}, LXRect(-820, 160, -179, 640));
        });
        dialog->DoDialog(nullptr, files);
    };

    user.Then([&] {
        window->Activate();
        expectOwner(dialogHandle);
        window->Deactivate();
        // No dialog is active now and the application has no window yet, so there is no owner.
        expectOwner(nullptr);
        Put<standin::Window>(Application())->SetSysWindow(applicationHandle);
        expectOwner(applicationHandle);
        margins->Close();
    });
    // The steps above are queued first because this call runs the dialog that they act on, and
    // their last step closes it.
    RunDialog(margins);
}

TEST_F(OpenDialog, SplitsAnInitialFileIntoFolderAndName)
{
    using Utils = WOpenSaveDlgUtils;
    const VDFile bare{"a.txt"}, rooted{"\\a.txt"}, wild{"Z:\\*.txt"}, whole = File("a.txt");
    const struct {
        const VDFile* file;
        int32 code;
        WideString folder, name;
    } cases[] = {
        {nullptr, Utils::kNoFile, "-", "-"},
        {&bare, Utils::kFound, "-", "a.txt"},
        {&folder, Utils::kFound, folder.GetString(), "-"},
        {&wild, Utils::kPathRefused, "-", "-"},
        {&rooted, Utils::kNoFolderPart, "-", "a.txt"},
        {&whole, Utils::kFound, folder.GetString(), "a.txt"},
    };
    for (const auto& expected : cases) {
        LXString foundFolder = "-", foundName = "-";
        EXPECT_EQ(Utils::GetFileInfo(expected.file, &foundFolder, &foundName), expected.code);
        EXPECT_EQ(foundFolder, expected.folder);
        EXPECT_EQ(foundName, expected.name);
    }
}

} // namespace
