#include "dialogs/files/WOpenSaveDlgEventHandler.h"

#include "dialogs/files/WOpenFileDialogBase.h"
#include "dialogs/files/WSaveFileDialogBase.h"

namespace {

template <class Interface>
HRESULT CallWith(IFileDialog* dialog, auto* served, auto hook)
{
    ComPtr<Interface> typed;
    const HRESULT queried = QueryInto(dialog, typed);
    return FAILED(queried) ? queried : hook(served, typed.get());
}

void RefreshName(IFileDialog* dialog)
{
    ScopedTaskString name;
    if (dialog->GetFileName(Receiver{name}) != S_OK)
        return;

    dialog->SetFileName(TEXT(""));
    dialog->SetFileName(name.get());
}

} // namespace

WOpenSaveDlgEventHandler::~WOpenSaveDlgEventHandler()
{
    fOpenDialog = nullptr;
    fSaveDialog = nullptr;
}

HRESULT WOpenSaveDlgEventHandler::Forward(auto hook) const
{
    return fIsOpenDialog ? hook(fOpenDialog) : hook(fSaveDialog);
}

HRESULT WOpenSaveDlgEventHandler::Forward(IFileDialog* dialog, auto hook) const
{
    return fIsOpenDialog ? CallWith<IFileOpenDialog>(dialog, fOpenDialog, hook)
                         : CallWith<IFileSaveDialog>(dialog, fSaveDialog, hook);
}

HRESULT WOpenSaveDlgEventHandler::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;

    *object = nullptr;
    if (iid == IIDOf<IUnknown>() || iid == IIDOf<IFileDialogEvents>())
        *object = static_cast<IFileDialogEvents*>(this);
    else if (iid == IIDOf<IFileDialogControlEvents>())
        *object = static_cast<IFileDialogControlEvents*>(this);
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT WOpenSaveDlgEventHandler::OnFileOk(IFileDialog* dialog)
{
    return Forward(dialog, [](auto* served, auto* shown) { return served->HandleFileOk(shown); });
}

HRESULT WOpenSaveDlgEventHandler::OnFolderChanging(IFileDialog* dialog, IShellItem* folder)
{
    if (!fInitDone) {
        const HRESULT result =
            Forward(dialog, [](auto* served, auto* shown) { return served->HandleInit(shown); });
        if (FAILED(result))
            return result;
        fInitDone = true;
    }
    return Forward(dialog,
                   [=](auto* served, auto* shown) { return served->HandleFolderChanging(shown, folder); });
}

HRESULT WOpenSaveDlgEventHandler::OnFolderChange(IFileDialog* dialog)
{
    return Forward(dialog, [](auto* served, auto* shown) { return served->HandleFolderChange(shown); });
}

HRESULT WOpenSaveDlgEventHandler::OnSelectionChange(IFileDialog* dialog)
{
    if (!std::exchange(fSelectionHasChanged, true))
        RefreshName(dialog);
    return Forward(dialog, [](auto* served, auto* shown) { return served->HandleSelectionChange(shown); });
}

HRESULT WOpenSaveDlgEventHandler::OnShareViolation(IFileDialog* dialog, IShellItem* item,
                                                   FDE_SHAREVIOLATION_RESPONSE* response)
{
    return Forward(
        dialog, [=](auto* served, auto* shown) { return served->HandleShareViolation(shown, item, response); });
}

HRESULT WOpenSaveDlgEventHandler::OnTypeChange(IFileDialog* dialog)
{
    return Forward(dialog, [](auto* served, auto* shown) { return served->HandleTypeChange(shown); });
}

HRESULT WOpenSaveDlgEventHandler::OnOverwrite(IFileDialog* dialog, IShellItem* item,
                                              FDE_OVERWRITE_RESPONSE* response)
{
    return Forward(dialog,
                   [=](auto* served, auto* shown) { return served->HandleOverrite(shown, item, response); });
}

HRESULT WOpenSaveDlgEventHandler::OnItemSelected(IFileDialogCustomize* controls, DWORD control, DWORD item)
{
    return Forward(
        [=](auto* served) { return served->HandleCustomControlItemSelected(controls, control, item); });
}

HRESULT WOpenSaveDlgEventHandler::OnButtonClicked(IFileDialogCustomize* controls, DWORD control)
{
    return Forward([=](auto* served) { return served->HandleCustomButtonClicked(controls, control); });
}

HRESULT WOpenSaveDlgEventHandler::OnCheckButtonToggled(IFileDialogCustomize* controls, DWORD control,
                                                       BOOL checked)
{
    return Forward([=](auto* served) { return served->HandleCheckBoxToggled(controls, control, checked); });
}

HRESULT WOpenSaveDlgEventHandler::OnControlActivating(IFileDialogCustomize* controls, DWORD control)
{
    return Forward([=](auto* served) { return served->HandleControlActivating(controls, control); });
}
