#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/FileDialogs.h"
#include "platform/win32/ItemDialogs.h"

#include <vector>

namespace OpenFileDialog {

/// The key of the name of the filter that lets every file through.
GIZMOTRAY_EXPORT extern const LXString kAllFilesFilterName;

} // namespace OpenFileDialog

/// Shows the open dialog of Windows, modally. Its filters, defaults and flags last from one run to the next,
/// and each boss class starts in the folder in which it was last confirmed. While alerts are off nothing shows.
///
/// A run calls PreDoDialog, OnModifyFilters, the getters and AddAndInitializeCustomControls; the Handle hooks
/// while the dialog shows; then SetCustomControlsValues if it was confirmed, and PostDoDialog. A failing system
/// call ends the run at once with false. No hook may keep the COM objects that it is given.
class GIZMOTRAY_EXPORT WOpenFileDialogBase : public CLXUnknown<IOpenFileDialog> {
public:
    /// Each a translated name, and its patterns between semicolons.
    using FilterArray = R8Vector<KeyValuePair<LXString, LXString>>;

    using CLXUnknown::CLXUnknown;
    WOpenFileDialogBase(const WOpenFileDialogBase&) = default;
    WOpenFileDialogBase& operator=(const WOpenFileDialogBase&) = default;

    bool16 DoDialog(const VDFile* initialFile, SysFileList& files, bool16 allowSeveral = false,
                    const LXString* title = nullptr, const LXString* prompt = nullptr) override;
    void AddExtension(const LXString* filterName, const LXString* extension) override;
    void AppendAllFilesToFilterList() override;
    void SetAdditionalFOSFlags(uint32 flags) override { fAdditionalFlags = flags; }
    void SetDefaultExtension(const LXString& extension) override { fDefaultExtension = extension; }
    void SetDefaultFilter(const LXString& filterName) override;
    virtual ~WOpenFileDialogBase() = default;

protected:
    /// True for a dialog that picks a folder, and has no filters.
    virtual bool SelectDirectoriesOnly() const { return false; }

    /// Before the dialog first shows; centres it.
    virtual HRESULT HandleInit(IFileOpenDialog* dialog);
    virtual HRESULT HandleSelectionChange(IFileOpenDialog*) { return E_NOTIMPL; }
    virtual HRESULT HandleFolderChanging(IFileOpenDialog*, IShellItem* /*folder*/) { return E_NOTIMPL; }
    virtual HRESULT HandleFolderChange(IFileOpenDialog*) { return E_NOTIMPL; }
    virtual HRESULT HandleTypeChange(IFileOpenDialog*) { return E_NOTIMPL; }
    virtual HRESULT HandleHelp(IFileOpenDialog*) { return E_NOTIMPL; }
    // These two leave the matter to Windows.
    virtual HRESULT HandleShareViolation(IFileOpenDialog* dialog, IShellItem* item,
                                         FDE_SHAREVIOLATION_RESPONSE* response);
    virtual HRESULT HandleOverrite(IFileOpenDialog* dialog, IShellItem* item, FDE_OVERWRITE_RESPONSE* response);
    /// The user has confirmed. S_FALSE keeps the dialog open, as it does here for a file that doesn't exist.
    virtual HRESULT HandleFileOk(IFileOpenDialog* dialog);

    virtual HRESULT HandleCustomControlItemSelected(IFileDialogCustomize*, DWORD /*control*/, DWORD /*item*/)
    {
        return S_OK;
    }
    virtual HRESULT HandleCustomButtonClicked(IFileDialogCustomize*, DWORD /*control*/) { return S_OK; }
    virtual HRESULT HandleControlActivating(IFileDialogCustomize*, DWORD /*control*/) { return S_OK; }
    virtual HRESULT HandleCheckBoxToggled(IFileDialogCustomize*, DWORD /*control*/, BOOL /*checked*/)
    {
        return S_OK;
    }
    /// Only with true are the next two called.
    virtual bool16 HasCustomControl() const { return false; }
    virtual HRESULT AddAndInitializeCustomControls(IFileDialogCustomize*) { return S_FALSE; }
    /// The place to read what the user has left in the controls.
    virtual HRESULT SetCustomControlsValues(IFileDialogCustomize*) { return S_FALSE; }

    // Translated; empty for the system's own.
    virtual LXString GetOpenButtonLabel() const { return {}; }
    virtual LXString GetFileNameLabel() const { return {}; }

    virtual void PreDoDialog(const VDFile* /*initialFile*/, bool16 /*allowSeveral*/, const LXString* /*title*/,
                             const LXString* /*prompt*/)
    {
    }
    /// Also after a cancel. May change what DoDialog answers.
    virtual void PostDoDialog(bool16& /*result*/, SysFileList& /*files*/) {}
    /// The last chance to change the filters.
    virtual void OnModifyFilters() {}
    /// An empty folder stands for the one last used.
    virtual void GetInitialDirectory(const VDFile* initialFile, LXString* folder, LXString* name);
    virtual uint32 GetAdditionalFOSFlags() const { return fAdditionalFlags; }
    virtual LXString GetDefaultExtension() const { return fDefaultExtension; }
    /// From 1, and 0 for none: the default filter, or if none is set the last that lists the default extension.
    virtual uint32 GetDefaultFilterIndex() const;
    virtual LXString GetDefaultTitle() const;
    /// True to have HandleFileOk also look for files that another application is using.
    virtual bool16 ShouldCheckFileExistenceOnFileOK() const { return false; }
    /// Warns, and answers S_FALSE, when the file cannot be opened for reading.
    virtual HRESULT CheckFileExistenceOnFileOK(const WCHAR* path);

    const FilterArray& GetFilterArray() const { return fFilters; }
    void SetFilterArray(const FilterArray& filters) { fFilters = filters; }
    /// Adds a filter with the patterns of all the others. It comes first, or after a leading "All Files".
    void AddAllSupportedFilesFilter(const LXString& filterName);

    HWND GetOwnerHandle() const;
    bool16 AllowsMultiSelect(IFileOpenDialog* dialog) const;
    /// Appends the chosen files. After a failure those before it stay in the list.
    HRESULT GetFileListFromOpenFileResult(IFileOpenDialog* dialog, SysFileList& files) const;
    /// Warns of each chosen file that is in use. Only a dialog for a single file stays open for it.
    HRESULT IsOtherAppUsingOpenedFiles(IFileOpenDialog* dialog);
    /// For HandleShareViolation: accepts a file that is in use because the application has it open.
    HRESULT DontShowWarningIfOpened(IFileOpenDialog* dialog, IShellItem* item,
                                    FDE_SHAREVIOLATION_RESPONSE* response) const;

private:
    friend class WOpenSaveDlgEventHandler;

    /// The texts are the filter list's own.
    std::vector<COMDLG_FILTERSPEC> InitFilterString() const;
    bool OfferChoices(IFileOpenDialog* dialog, const VDFile* initialFile, bool16 allowSeveral);
    bool OfferFilters(IFileOpenDialog* dialog, const std::vector<COMDLG_FILTERSPEC>& filters) const;
    bool SetAppearance(IFileOpenDialog* dialog, const LXString* title);
    bool TakeAnswers(IFileOpenDialog* dialog, SysFileList& files);
    HRESULT PreHandleFileOk(IFileOpenDialog* dialog) const;
    HRESULT ForEachChosenFile(IFileOpenDialog* dialog, auto visit) const;

    int32 IndexOfFilter(const LXString& translatedName) const;
    bool StartsWithAllFiles() const;

    LXString GetLocationLastUsed() const;
    void SetLocationLastUsed(const VDFile& file) const;

    FilterArray fFilters;
    LXString fDefaultFilter;
    LXString fDefaultExtension;
    uint32 fAdditionalFlags = 0;
};
