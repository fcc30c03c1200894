#include "dialogs/files/WSaveFileDialogBase.h"

#include "dialogs/base/ModalDialogState.h"
#include "dialogs/files/FileDialogSteps.h"
#include "dialogs/files/WOpenSaveDlgEventHandler.h"
#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "platform/host/Edition.h"
#include "platform/host/StringUtils.h"
#include "platform/host/dialogs/Alerts.h"

using namespace file_dialog;

namespace {

constexpr int32 kLongestPath = 256;
constexpr int32 kLongestNameInField = MAX_PATH - 1;
constexpr FILEOPENDIALOGOPTIONS kUsualOptions = FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | FOS_SHAREAWARE;

struct ForgetsFileOnExit {
    ~ForgetsFileOnExit() { file = nullptr; }

    const VDFile*& file;
};

LXString WithoutExtension(const LXString& name)
{
    const int32 lastDot = name.LastIndexOfWChar(U'.');
    return lastDot > name.LastIndexOfWChar(U'\\') ? name.Substring(0, lastDot) : name;
}

bool UserAgreesToReplace(const VDFile& file)
{
    const LXString question =
        MessageAbout(LXString{file.GetString()}, "^1 already exists.\n\tDo you want to replace it?");
    return CAlert::ModalAlert(question, "Yes", "No", kNullString, CAlert::kFirstButton, CAlert::kWarningIcon) ==
           CAlert::kFirstButton;
}

} // namespace

void WSaveFileDialogBase::AddFileTypeInfo(const LXString& typeName, const LXString& extension)
{
    fTypeNames.push_back(typeName);
    fTypePatterns.push_back(PatternFor(StringUtils::InLowerCase(extension)));
}

bool16 WSaveFileDialogBase::DoDialog(const VDFile* defaultFile, VDFile* result, int32* typeIndex,
                                     bool16 ignoreFolder, bool16 subclassOption, const LXString* title)
{
    fCurrentFileType = 0;
    const ForgetsFileOnExit forgetting{fDefaultFile};
    PreDoDialog(defaultFile, ignoreFolder, subclassOption, title);
    ComPtr<IFileSaveDialog> dialog;
    if (!CAlert::GetShowAlerts() || FAILED(CreateInto(CLSID_FileSaveDialog, dialog)))
        return false;

    WOpenSaveDlgEventHandler handler{this};
    const Advice advice{dialog.get(), &handler};
    if (!advice.WasTaken())
        return false;

    const Proposal proposal = Propose(defaultFile, typeIndex, ignoreFolder);
    if (!OfferChoices(dialog.get(), proposal) || !SetAppearance(dialog.get(), title))
        return false;

    const AcquireModalDialogAndCursorState modalState;
    bool16 confirmed = Show(dialog.get(), GetOwnerHandle());
    if (confirmed && !TakeAnswers(dialog.get(), *result))
        return false;

    PostDoDialog(confirmed, result);
    if (typeIndex)
        *typeIndex = ChosenTypeIndex(proposal.type);
    if (confirmed)
        SetLocationLastUsed(*result);
    return confirmed;
}

/// Counted from 0, as DoDialog answers it. Without the user's choice the proposed type counts as chosen.
int32 WSaveFileDialogBase::ChosenTypeIndex(uint32 proposedType)
{
    if (fCurrentFileType == 0)
        fCurrentFileType = proposedType;
    return static_cast<int32>(fCurrentFileType - 1);
}

WSaveFileDialogBase::Proposal WSaveFileDialogBase::Propose(const VDFile* defaultFile, const int32* typeIndex,
                                                           bool16 ignoreFolder)
{
    Proposal proposal;
    SetFilterString(proposal.types);
    if (typeIndex && IsIndexIn(fTypeNames, *typeIndex))
        fDefaultFilterIndex = *typeIndex + 1;

    GetInitialDirectory(defaultFile, ignoreFolder, &proposal.folder, &proposal.name, &proposal.type);
    if (!proposal.name.IsEmpty()) {
        fDefaultFile = defaultFile;
        AppendExtensionName(proposal.name, proposal.type);
        proposal.name = CutTo(kLongestNameInField, proposal.name);
    }
    if (proposal.folder.IsEmpty())
        proposal.folder = GetLocationLastUsed();
    return proposal;
}

bool WSaveFileDialogBase::OfferChoices(IFileSaveDialog* dialog, const Proposal& proposal) const
{
    if (!SetFolder(dialog, proposal.folder))
        return false;

    const FILEOPENDIALOGOPTIONS options = GetAdditionalFOSFlags() | kUsualOptions;
    return (proposal.types.empty() || OfferTypes(dialog, proposal)) &&
           SUCCEEDED(dialog->SetFileName(proposal.name.GrabTString())) && AddOptions(dialog, options);
}

bool WSaveFileDialogBase::OfferTypes(IFileSaveDialog* dialog, const Proposal& proposal) const
{
    return SUCCEEDED(dialog->SetFileTypes(LengthOf(proposal.types), proposal.types.data())) &&
           SUCCEEDED(dialog->SetDefaultExtension(GetDefaultExtension().GrabTString())) &&
           SUCCEEDED(dialog->SetFileTypeIndex(proposal.type));
}

bool WSaveFileDialogBase::SetAppearance(IFileSaveDialog* dialog, const LXString* title)
{
    const auto addControls = [this](auto* controls) { return AddAndInitializeCustomControls(controls); };
    return SUCCEEDED(dialog->SetTitle((title ? *title : GetDefaultTitle()).GrabTString())) &&
           SetButtonLabel(dialog, GetSaveButtonLabel()) && SetNameLabel(dialog, GetFileNameLabel()) &&
           (!HasCustomControl() || WithControls(dialog, addControls)) && Center(dialog);
}

bool WSaveFileDialogBase::TakeAnswers(IFileSaveDialog* dialog, VDFile& file)
{
    const auto readControls = [this](auto* controls) { return SetCustomControlsValues(controls); };
    return (!HasCustomControl() || WithControls(dialog, readControls)) &&
           SUCCEEDED(GetChosenFile(dialog, file));
}

void WSaveFileDialogBase::SetFilterString(std::vector<COMDLG_FILTERSPEC>& types)
{
    for (int32 index = 0; index < LengthOf(fTypeNames); ++index)
        types.push_back({fTypeNames[index].GrabTString(), fTypePatterns[index].GrabTString()});
}

void WSaveFileDialogBase::GetInitialDirectory(const VDFile* defaultFile, bool16 ignoreFolder, LXString* folder,
                                              LXString* name, uint32* type)
{
    folder->Clear();
    name->Clear();
    *type = GetDefaultFilterIndex();
    WOpenSaveDlgUtils::GetFileInfo(defaultFile, folder, name);
    if (ignoreFolder)
        folder->Clear();
}

int32 WSaveFileDialogBase::AppendExtensionName(LXString& name, uint32 type) const
{
    if (type == 0 || type > fTypePatterns.size())
        return kNotFound;

    LXString extension = fTypePatterns[type - 1];
    if (const int32 asterisk = extension.IndexOfWChar(U'*'); asterisk != kNotFound)
        extension.Remove(asterisk, 1);

    name = CutTo(kLongestPath - extension.UTF16Length(), WithoutExtension(name));
    const int32 stemLength = name.UTF16Length();
    name.Append(extension);
    return stemLength;
}

HWND WSaveFileDialogBase::GetOwnerHandle() const
{
    return WOpenSaveDlgUtils::GetParentWindowHandle();
}

LXString WSaveFileDialogBase::GetDefaultExtension() const
{
    return FileTypeRegistry::GetCurrentFileExtension(
        IsCompanionEdition() ? FileTypeRegistry::kCompanionDocumentFile : FileTypeRegistry::kDocumentFile);
}

LXString WSaveFileDialogBase::GetDefaultTitle() const
{
    return Translated("Save As");
}

LXString WSaveFileDialogBase::GetLocationLastUsed() const
{
    return RecallFolder(ILastUsedFolders::kSaving, this);
}

void WSaveFileDialogBase::SetLocationLastUsed(const VDFile& file) const
{
    RememberFolderOf(file, ILastUsedFolders::kSaving, this);
}

HRESULT WSaveFileDialogBase::HandleInit(IFileSaveDialog* dialog)
{
    Center(dialog);
    return S_OK;
}

HRESULT WSaveFileDialogBase::NoteFileType(IFileSaveDialog* dialog)
{
    UINT type = 0;
    const HRESULT result = dialog->GetFileTypeIndex(&type);
    if (SUCCEEDED(result))
        fCurrentFileType = type;
    return result;
}

HRESULT WSaveFileDialogBase::HandleShareViolation(IFileSaveDialog* dialog, IShellItem* item,
                                                  FDE_SHAREVIOLATION_RESPONSE* response)
{
    return AllowReplaceSelf(dialog, item, response);
}

HRESULT WSaveFileDialogBase::HandleOverrite(IFileSaveDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE* response)
{
    *response = FDEOR_DEFAULT;
    return S_OK;
}

HRESULT WSaveFileDialogBase::HandleFileOk(IFileSaveDialog* dialog)
{
    VDFile file;
    if (const HRESULT result = GetChosenFile(dialog, file); FAILED(result))
        return result;
    if (file.GetString().UTF16Length() <= kLongestPath)
        return S_OK;

    CAlert::WarningAlert(Translated("FileNameTooLong"));
    return S_FALSE;
}

HRESULT WSaveFileDialogBase::AllowReplaceSelf(IFileSaveDialog*, IShellItem* item,
                                              FDE_SHAREVIOLATION_RESPONSE* response) const
{
    *response = FDESVR_DEFAULT;
    VDFile file;
    if (const HRESULT result = WOpenSaveDlgUtils::GetVDFileFromShellItem(file, item); FAILED(result))
        return result;

    if (fDefaultFile && FileUtils::IsEqual(*fDefaultFile, file))
        *response = UserAgreesToReplace(file) ? FDESVR_ACCEPT : FDESVR_REFUSE;
    return S_OK;
}
