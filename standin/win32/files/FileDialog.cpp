/*
 * Plays the user's side of an open or save dialog: actions change its fields, tell the
 * application's event handler, and heed the handler's answers. Run puts the dialog on a stack and
 * turns the event loop until Confirm or Cancel settles fWasConfirmed, so those have to be called
 * from work that the loop runs. Confirm takes the clicked entries or else the typed name, puts
 * them through the checks that the options ask for, and keeps fResults only if the dialog closes.
 */
#include "standin/win32/files/FileDialog.h"

#include "platform/host/FileUtils.h"
#include "standin/host/EventLoop.h"
#include "standin/win32/WindowTable.h"
#include "standin/win32/files/FileSystem.h"

namespace standin {

namespace {

struct ShownDialogs : HostState {
    std::vector<FileDialog*> innermostLast;
};

// A handler that leaves an event unimplemented has no objection; S_FALSE holds the dialog back
// just as a failure does.
bool LetsGoOn(HRESULT answer)
{
    return answer == S_OK || answer == E_NOTIMPL;
}

} // namespace

FileDialog::FileDialog() : window(NewNativeWindow("FileDialog", {0, 0, 641, 480})) {}

FileDialog::~FileDialog()
{
    if (fEvents)
        NoteLeftover("the event handler of a file dialog");
    // Run does this too when it returns; here it keeps ShownFileDialog from reaching a dead dialog
    // if Run was left in another way.
    std::erase(The<ShownDialogs>().innermostLast, this);
    DestroyWindow(window);
}

bool FileDialog::Run()
{
    Require(fEvents, "someone hears the events of a file dialog");
    // The handler hears of the first folder as of any other, but a refusal here still leaves the
    // dialog open in that folder.
    GoTo(folder);
    The<ShownDialogs>().innermostLast.push_back(this);
    The<EventLoop>().RunUntil([this] { return !IsOpen(); });
    std::erase(The<ShownDialogs>().innermostLast, this);
    return *fWasConfirmed;
}

bool FileDialog::GoTo(const WideString& newFolder)
{
    if (!LetsGoOn(fEvents->OnFolderChanging(AsDialog(), NewShellItem(newFolder).get())))
        return false;

    folder = newFolder;
    fSelection.clear();
    fEvents->OnFolderChange(AsDialog());
    return true;
}

void FileDialog::Select(const std::vector<WideString>& names)
{
    Require(names.size() == 1 || options & FOS_ALLOWMULTISELECT, "the dialog takes several files");
    fSelection.clear();
    for (const WideString& entry : names) {
        fSelection.push_back(InFolder(entry));
        Require(PathExists(fSelection.back()), "the folder has the entry");
    }
    fEvents->OnSelectionChange(AsDialog());
}

void FileDialog::Enter(const WideString& text)
{
    fSelection.clear();
    name = text;
}

void FileDialog::SelectType(UINT index)
{
    Require(index >= 1 && index <= types.size(), "the dialog has the type");
    type = index;
    fEvents->OnTypeChange(AsDialog());
}

ComPtr<IFileDialogControlEvents> FileDialog::Use(DWORD control)
{
    ComPtr<IFileDialogControlEvents> events;
    QueryInto(fEvents, events);
    Require(events && controls.at(control).isEnabled, "the control is enabled and heard");
    return events;
}

void FileDialog::ClickButton(DWORD control)
{
    Use(control)->OnButtonClicked(AsControls(), control);
}

void FileDialog::Toggle(DWORD control)
{
    const auto events = Use(control);
    bool& isChecked = controls.at(control).isChecked;
    // Changed before the event, so that a handler asking for the state gets the new one.
    isChecked = !isChecked;
    events->OnCheckButtonToggled(AsControls(), control, isChecked);
}

void FileDialog::SelectItem(DWORD control, DWORD item)
{
    const auto events = Use(control);
    events->OnControlActivating(AsControls(), control);
    // Looked up only after the activating event, in which the handler may still add or enable
    // items.
    Require(controls.at(control).items.at(item).isEnabled, "the item is enabled");
    events->OnItemSelected(AsControls(), control, item);
}

bool FileDialog::Confirm()
{
    // What was clicked is taken from the listing, and not looked for again.
    fResults = fSelection.empty() ? std::vector{EnteredPath()} : fSelection;
    // A typed path is tested first, then the paths in turn for overwriting and sharing, up to the
    // first refusal. OnFileOk comes last, with fResults already set, so that the handler can ask
    // for the results.
    const bool isAccepted =
        (!fSelection.empty() || MayEnter(fResults.front())) &&
        std::ranges::all_of(fResults,
                            [this](const auto& path) { return MayOverwrite(path) && MayShare(path); }) &&
        LetsGoOn(fEvents->OnFileOk(AsDialog()));
    if (isAccepted)
        fWasConfirmed = true;
    else
        fResults.clear();
    return isAccepted;
}

void FileDialog::Cancel()
{
    fWasConfirmed = false;
}

WideString FileDialog::InFolder(const WideString& entry) const
{
    WideString path = folder;
    if (!path.Units().ends_with(u'\\'))
        path.Append(U'\\');
    path.Append(entry);
    return path;
}

/// Once there is a default extension, it follows the selected type.
WideString FileDialog::EnteredPath() const
{
    WideString path = name.IndexOfWChar(U':') == kNotFound ? InFolder(name) : name;
    if (defaultExtension.IsEmpty() || VDFile{path}.GetFileName().IndexOfWChar(U'.') != kNotFound)
        return path;

    std::u16string_view extension = type <= types.size() ? types[type - 1].patterns.Units() : u"*.*";
    // Of the patterns "*.jpg;*.jpeg" the first cut leaves "*.jpg" and the second "jpg", so "a" in
    // the top folder becomes "Z:\a.jpg". From "*.*" comes "*", which means the default extension;
    // so it is too when the list has no such type.
    extension = extension.substr(0, extension.find(u';')).substr(extension.find(u'.') + 1);
    path.Append(U'.');
    path.Append(extension == u"*" ? defaultExtension : WideString{extension});
    return path;
}

bool FileDialog::MayEnter(const WideString& path) const
{
    if (name.IsEmpty() || IsFolder(path) != bool(options & FOS_PICKFOLDERS))
        return false;
    if (options & FOS_FILEMUSTEXIST)
        return PathExists(path);
    return !(options & FOS_PATHMUSTEXIST) ||
           IsFolder(FileUtils::GetPathOnly(VDFile{path}, /*withLastSeparator=*/true));
}

bool FileDialog::MayOverwrite(const WideString& path)
{
    if (!(options & FOS_OVERWRITEPROMPT) || !PathExists(path))
        return true;

    FDE_OVERWRITE_RESPONSE response = FDEOR_DEFAULT;
    fEvents->OnOverwrite(AsDialog(), NewShellItem(path).get(), &response);
    // A default response leaves the question to the system: it is counted, and the user is taken
    // to agree.
    overwriteQuestions += response == FDEOR_DEFAULT;
    return response != FDEOR_REFUSE;
}

bool FileDialog::MayShare(const WideString& path)
{
    if (!IsInUse(path))
        return true;

    FDE_SHAREVIOLATION_RESPONSE response = FDESVR_DEFAULT;
    if (options & FOS_SHAREAWARE)
        fEvents->OnShareViolation(AsDialog(), NewShellItem(path).get(), &response);
    // Here the default refuses. Without FOS_SHAREAWARE the handler is not asked, so the response
    // stays the default.
    inUseComplaints += response == FDESVR_DEFAULT;
    return response == FDESVR_ACCEPT;
}

FileDialog& ShownFileDialog()
{
    const auto& shown = The<ShownDialogs>().innermostLast;
    Require(!shown.empty(), "a file dialog shows");
    return *shown.back();
}

} // namespace standin
