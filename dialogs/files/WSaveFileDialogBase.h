#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/FileDialogs.h"
#include "platform/win32/ItemDialogs.h"

#include <vector>

/// Shows the save dialog of Windows, modally, and proposes the default file's name with the extension of the
/// selected type. Its hooks are called when and as those of WOpenFileDialogBase are; see there. The hooks count
/// types from 1, unlike DoDialog.
class GIZMOTRAY_EXPORT WSaveFileDialogBase : public CLXUnknown<ISaveFileDialog> {
public:
    using CLXUnknown::CLXUnknown;
    WSaveFileDialogBase(const WSaveFileDialogBase&) = default;
    WSaveFileDialogBase& operator=(const WSaveFileDialogBase&) = default;

    bool16 DoDialog(const VDFile* defaultFile, VDFile* result, int32* typeIndex = nullptr,
                    bool16 ignoreFolder = false, bool16 subclassOption = false,
                    const LXString* title = nullptr) override;
    void AddFileTypeInfo(const LXString& typeName, const LXString& extension) override;
    void SetAdditionalFOSFlags(uint32 flags) override { fAdditionalFlags = flags; }
    virtual ~WSaveFileDialogBase() = default;

protected:
    virtual HRESULT HandleInit(IFileSaveDialog* dialog);
    /// Like HandleTypeChange, notes the selected type. An override calls the base.
    virtual HRESULT HandleSelectionChange(IFileSaveDialog* dialog) { return NoteFileType(dialog); }
    virtual HRESULT HandleFolderChanging(IFileSaveDialog*, IShellItem* /*folder*/) { return E_NOTIMPL; }
    virtual HRESULT HandleFolderChange(IFileSaveDialog*) { return E_NOTIMPL; }
    virtual HRESULT HandleTypeChange(IFileSaveDialog* dialog) { return NoteFileType(dialog); }
    virtual HRESULT HandleHelp(IFileSaveDialog*) { return E_NOTIMPL; }
    /// Calls AllowReplaceSelf.
    virtual HRESULT HandleShareViolation(IFileSaveDialog* dialog, IShellItem* item,
                                         FDE_SHAREVIOLATION_RESPONSE* response);
    virtual HRESULT HandleOverrite(IFileSaveDialog* dialog, IShellItem* item, FDE_OVERWRITE_RESPONSE* response);
    /// Warns of a path of more than 256 characters, and keeps the dialog open with S_FALSE.
    virtual HRESULT HandleFileOk(IFileSaveDialog* dialog);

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
    virtual bool16 HasCustomControl() const { return false; }
    virtual HRESULT AddAndInitializeCustomControls(IFileDialogCustomize*) { return S_FALSE; }
    virtual HRESULT SetCustomControlsValues(IFileDialogCustomize*) { return S_FALSE; }

    virtual LXString GetSaveButtonLabel() const { return {}; }
    virtual LXString GetFileNameLabel() const { return {}; }

    virtual void PreDoDialog(const VDFile* /*defaultFile*/, bool16 /*ignoreFolder*/, bool16 /*subclassOption*/,
                             const LXString* /*title*/)
    {
    }
    virtual void PostDoDialog(bool16& /*confirmed*/, VDFile* /*result*/) {}
    virtual HWND GetOwnerHandle() const;
    /// Appends the entries of the type list, whose texts must last until the dialog shows.
    virtual void SetFilterString(std::vector<COMDLG_FILTERSPEC>& types);
    virtual uint32 GetAdditionalFOSFlags() const { return fAdditionalFlags; }
    /// That of the running application's documents.
    virtual LXString GetDefaultExtension() const;
    /// The last type that a caller of DoDialog has asked for, or else the first.
    virtual uint32 GetDefaultFilterIndex() const { return fDefaultFilterIndex; }
    virtual LXString GetDefaultTitle() const;
    /// Gives the folder, name and type with which the dialog starts. An empty folder is the one last used.
    virtual void GetInitialDirectory(const VDFile* defaultFile, bool16 ignoreFolder, LXString* folder,
                                     LXString* name, uint32* type);

    /// When the file in use is the default file itself, asks the user whether to replace it.
    HRESULT AllowReplaceSelf(IFileSaveDialog* dialog, IShellItem* item,
                             FDE_SHAREVIOLATION_RESPONSE* response) const;
    /// Gives the name the type's extension in place of its own, within 256 characters, and answers where that
    /// begins. Without such a type the name stays, and the answer is -1.
    int32 AppendExtensionName(LXString& name, uint32 type) const;

    /// The type that the user has selected in this run; 0 until the type or the selection changes.
    uint32 fCurrentFileType = 0;
    R8Vector<LXString> fTypeNames;
    R8Vector<LXString> fTypePatterns;
    /// Only during DoDialog, and only if a name was proposed from it.
    const VDFile* fDefaultFile = nullptr;
    uint32 fAdditionalFlags = 0;
    /// For a subclass to use as it likes.
    LXString fSubclassText;
    uint32 fDefaultFilterIndex = 1;

private:
    friend class WOpenSaveDlgEventHandler;

    struct Proposal {
        std::vector<COMDLG_FILTERSPEC> types;
        uint32 type = 0;
        LXString folder;
        LXString name;
    };

    Proposal Propose(const VDFile* defaultFile, const int32* typeIndex, bool16 ignoreFolder);
    bool OfferChoices(IFileSaveDialog* dialog, const Proposal& proposal) const;
    bool OfferTypes(IFileSaveDialog* dialog, const Proposal& proposal) const;
    bool SetAppearance(IFileSaveDialog* dialog, const LXString* title);
    bool TakeAnswers(IFileSaveDialog* dialog, VDFile& file);
    HRESULT NoteFileType(IFileSaveDialog* dialog);
    int32 ChosenTypeIndex(uint32 proposedType);

    LXString GetLocationLastUsed() const;
    void SetLocationLastUsed(const VDFile& file) const;
};
