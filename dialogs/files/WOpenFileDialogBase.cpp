#include "dialogs/files/WOpenFileDialogBase.h"

#include "dialogs/base/ModalDialogState.h"
#include "dialogs/files/FileDialogSteps.h"
#include "dialogs/files/WOpenSaveDlgEventHandler.h"
#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "platform/host/Session.h"
#include "platform/host/dialogs/Alerts.h"
#include "platform/host/documents/DocumentList.h"
#include "platform/win32/Files.h"

using namespace file_dialog;

namespace {

constexpr int32 kLongestName = 0x20000 - 1;
constexpr FILEOPENDIALOGOPTIONS kUsualOptions = FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST | FOS_SHAREAWARE;

LXString NameToPropose(const LXString& name)
{
    return name.IndexOfWChar(U'/') == kNotFound ? CutTo(kLongestName, name) : kNullString;
}

/// Stops at the first failure, and answers it.
HRESULT ForEachFileIn(IShellItemArray* items, auto visit)
{
    DWORD count = 0;
    HRESULT result = items->GetCount(&count);
    for (DWORD index = 0; SUCCEEDED(result) && index < count; ++index) {
        ComPtr<IShellItem> item;
        VDFile file;
        result = items->GetItemAt(index, Receiver{item});
        if (SUCCEEDED(result))
            result = WOpenSaveDlgUtils::GetVDFileFromShellItem(file, item.get());
        if (SUCCEEDED(result))
            result = visit(file);
    }
    return FAILED(result) ? result : S_OK;
}

} // namespace

bool16 WOpenFileDialogBase::DoDialog(const VDFile* initialFile, SysFileList& files, bool16 allowSeveral,
                                     const LXString* title, const LXString* prompt)
{
    PreDoDialog(initialFile, allowSeveral, title, prompt);
    ComPtr<IFileOpenDialog> dialog;
    if (!CAlert::GetShowAlerts() || FAILED(CreateInto(CLSID_FileOpenDialog, dialog)))
        return false;

    WOpenSaveDlgEventHandler handler{this};
    const Advice advice{dialog.get(), &handler};
    if (!advice.WasTaken() || !OfferChoices(dialog.get(), initialFile, allowSeveral) ||
        !SetAppearance(dialog.get(), title))
        return false;

    const AcquireModalDialogAndCursorState modalState;
    bool16 result = Show(dialog.get(), GetOwnerHandle());
    if (result && !TakeAnswers(dialog.get(), files))
        return false;

    PostDoDialog(result, files);
    if (result && files.GetFileCount() > 0)
        SetLocationLastUsed(*files.GetNthFile(0));
    return result;
}

bool WOpenFileDialogBase::OfferChoices(IFileOpenDialog* dialog, const VDFile* initialFile, bool16 allowSeveral)
{
    OnModifyFilters();
    LXString folder;
    LXString name;
    GetInitialDirectory(initialFile, &folder, &name);
    if (!SetFolder(dialog, folder.IsEmpty() ? GetLocationLastUsed() : folder))
        return false;

    FILEOPENDIALOGOPTIONS options = (GetAdditionalFOSFlags() | kUsualOptions) & ~FOS_ALLOWMULTISELECT;
    if (allowSeveral)
        options |= FOS_ALLOWMULTISELECT;
    if (SelectDirectoriesOnly())
        options |= FOS_PICKFOLDERS;
    else if (!OfferFilters(dialog, InitFilterString()))
        return false;

    return SUCCEEDED(dialog->SetFileName(NameToPropose(name).GrabTString())) && AddOptions(dialog, options);
}

bool WOpenFileDialogBase::OfferFilters(IFileOpenDialog* dialog,
                                       const std::vector<COMDLG_FILTERSPEC>& filters) const
{
    // The array is never null, even for no filters.
    constexpr COMDLG_FILTERSPEC kNoFilters[1]{};
    return SUCCEEDED(dialog->SetFileTypes(LengthOf(filters), filters.empty() ? kNoFilters : filters.data())) &&
           SUCCEEDED(dialog->SetDefaultExtension(GetDefaultExtension().GrabTString())) &&
           SUCCEEDED(dialog->SetFileTypeIndex(GetDefaultFilterIndex()));
}

bool WOpenFileDialogBase::SetAppearance(IFileOpenDialog* dialog, const LXString* title)
{
    const auto addControls = [this](auto* controls) { return AddAndInitializeCustomControls(controls); };
    return SUCCEEDED(dialog->SetTitle((title ? *title : GetDefaultTitle()).GrabTString())) &&
           SetButtonLabel(dialog, GetOpenButtonLabel()) && SetNameLabel(dialog, GetFileNameLabel()) &&
           (!HasCustomControl() || WithControls(dialog, addControls)) && Center(dialog);
}

bool WOpenFileDialogBase::TakeAnswers(IFileOpenDialog* dialog, SysFileList& files)
{
    const auto readControls = [this](auto* controls) { return SetCustomControlsValues(controls); };
    return (!HasCustomControl() || WithControls(dialog, readControls)) &&
           SUCCEEDED(GetFileListFromOpenFileResult(dialog, files));
}

void WOpenFileDialogBase::GetInitialDirectory(const VDFile* initialFile, LXString* folder, LXString* name)
{
    folder->Clear();
    name->Clear();
    WOpenSaveDlgUtils::GetFileInfo(initialFile, folder, name);
}

LXString WOpenFileDialogBase::GetDefaultTitle() const
{
    return Translated(SelectDirectoriesOnly() ? "#WSelectFolder" : "Open a File");
}

HWND WOpenFileDialogBase::GetOwnerHandle() const
{
    return WOpenSaveDlgUtils::GetParentWindowHandle();
}

LXString WOpenFileDialogBase::GetLocationLastUsed() const
{
    return RecallFolder(ILastUsedFolders::kOpening, this);
}

void WOpenFileDialogBase::SetLocationLastUsed(const VDFile& file) const
{
    RememberFolderOf(file, ILastUsedFolders::kOpening, this);
}

HRESULT WOpenFileDialogBase::HandleInit(IFileOpenDialog* dialog)
{
    Center(dialog);
    return S_OK;
}

HRESULT WOpenFileDialogBase::HandleShareViolation(IFileOpenDialog*, IShellItem*,
                                                  FDE_SHAREVIOLATION_RESPONSE* response)
{
    *response = FDESVR_DEFAULT;
    return S_OK;
}

HRESULT WOpenFileDialogBase::HandleOverrite(IFileOpenDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE* response)
{
    *response = FDEOR_DEFAULT;
    return S_OK;
}

HRESULT WOpenFileDialogBase::HandleFileOk(IFileOpenDialog* dialog)
{
    const HRESULT result = PreHandleFileOk(dialog);
    return result == S_OK && ShouldCheckFileExistenceOnFileOK() ? IsOtherAppUsingOpenedFiles(dialog) : result;
}

HRESULT WOpenFileDialogBase::PreHandleFileOk(IFileOpenDialog* dialog) const
{
    SysFileList files;
    if (const HRESULT result = GetFileListFromOpenFileResult(dialog, files); FAILED(result))
        return result;

    for (int32 index = 0; index < files.GetFileCount(); ++index) {
        if (const VDFile& file = *files.GetNthFile(index); !corvane::zpk::AFile::Exists(file)) {
            CAlert::WarningAlert(MessageAbout(file.GetFileName(),
                                              "Cannot access ^1.  Filename may contain illegal characters."));
            return S_FALSE;
        }
    }
    return S_OK;
}

bool16 WOpenFileDialogBase::AllowsMultiSelect(IFileOpenDialog* dialog) const
{
    FILEOPENDIALOGOPTIONS options = 0;
    return SUCCEEDED(dialog->GetOptions(&options)) && (options & FOS_ALLOWMULTISELECT);
}

/// Answers the first failure. Else what the visitor answers for a single file, and S_OK where there may be
/// several.
HRESULT WOpenFileDialogBase::ForEachChosenFile(IFileOpenDialog* dialog, auto visit) const
{
    if (!AllowsMultiSelect(dialog)) {
        VDFile file;
        const HRESULT result = GetChosenFile(dialog, file);
        return FAILED(result) ? result : visit(file);
    }

    ComPtr<IShellItemArray> items;
    const HRESULT result = dialog->GetResults(Receiver{items});
    return FAILED(result) ? result : ForEachFileIn(items.get(), visit);
}

HRESULT WOpenFileDialogBase::GetFileListFromOpenFileResult(IFileOpenDialog* dialog, SysFileList& files) const
{
    return ForEachChosenFile(dialog, [&](const VDFile& file) {
        files.Append(file);
        return S_OK;
    });
}

HRESULT WOpenFileDialogBase::IsOtherAppUsingOpenedFiles(IFileOpenDialog* dialog)
{
    return ForEachChosenFile(
        dialog, [this](const VDFile& file) { return CheckFileExistenceOnFileOK(file.GrabTString()); });
}

HRESULT WOpenFileDialogBase::CheckFileExistenceOnFileOK(const WCHAR* path)
{
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, /*security=*/nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, /*model=*/nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        CAlert::WarningAlert(Translated("This file is already in use by another application."));
        return S_FALSE;
    }
    CloseHandle(file);
    return S_OK;
}

HRESULT WOpenFileDialogBase::DontShowWarningIfOpened(IFileOpenDialog*, IShellItem* item,
                                                     FDE_SHAREVIOLATION_RESPONSE* response) const
{
    *response = FDESVR_DEFAULT;
    VDFile file;
    if (const HRESULT result = WOpenSaveDlgUtils::GetVDFileFromShellItem(file, item); FAILED(result))
        return result;

    if (const auto documents = QueryApplicationService<IDocumentList>();
        documents && documents->HasDocumentFrom(file))
        *response = FDESVR_ACCEPT;
    return S_OK;
}
