#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Types.h"
#include "platform/win32/ItemDialogs.h"

class WOpenFileDialogBase;
class WSaveFileDialogBase;

/// Turns the events of one showing of a Windows file dialog into calls of the Handle hooks of the dialog object
/// that it serves. It is not counted: it lives on the stack of DoDialog, and must not be kept.
class GIZMOTRAY_EXPORT WOpenSaveDlgEventHandler : public IFileDialogEvents, public IFileDialogControlEvents {
public:
    explicit WOpenSaveDlgEventHandler(WOpenFileDialogBase* served) : fIsOpenDialog(true), fOpenDialog(served) {}
    explicit WOpenSaveDlgEventHandler(WSaveFileDialogBase* served) : fIsOpenDialog(false), fSaveDialog(served)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 0; }
    ULONG STDMETHODCALLTYPE Release() override { return 0; }

    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog* dialog) override;
    /// Calls HandleInit first, until that has succeeded once. The first of these comes before the dialog shows.
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog* dialog, IShellItem* folder) override;
    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* dialog) override;
    /// The first of these also enters the proposed name afresh.
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog* dialog) override;
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog* dialog, IShellItem* item,
                                               FDE_SHAREVIOLATION_RESPONSE* response) override;
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog* dialog) override;
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog* dialog, IShellItem* item,
                                          FDE_OVERWRITE_RESPONSE* response) override;
    virtual ~WOpenSaveDlgEventHandler();

    HRESULT STDMETHODCALLTYPE OnItemSelected(IFileDialogCustomize* controls, DWORD control,
                                             DWORD item) override;
    HRESULT STDMETHODCALLTYPE OnButtonClicked(IFileDialogCustomize* controls, DWORD control) override;
    HRESULT STDMETHODCALLTYPE OnCheckButtonToggled(IFileDialogCustomize* controls, DWORD control,
                                                   BOOL checked) override;
    HRESULT STDMETHODCALLTYPE OnControlActivating(IFileDialogCustomize* controls, DWORD control) override;

private:
    HRESULT Forward(auto hook) const;
    HRESULT Forward(IFileDialog* dialog, auto hook) const;

    bool16 fInitDone = false;
    bool16 fIsOpenDialog;
    bool16 fSelectionHasChanged = false;
    WOpenFileDialogBase* fOpenDialog = nullptr;
    WSaveFileDialogBase* fSaveDialog = nullptr;
};
