#include "dialogs/files/FileDialogSteps.h"

#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "platform/host/ObjectModel.h"
#include "platform/host/Session.h"
#include "platform/host/dialogs/Dialog.h"

namespace file_dialog {

Advice::Advice(IFileDialog* dialog, IFileDialogEvents* handler) : fDialog(dialog)
{
    if (DWORD cookie = 0; SUCCEEDED(dialog->Advise(handler, &cookie)))
        fCookie = cookie;
}

Advice::~Advice()
{
    if (fCookie)
        fDialog->Unadvise(*fCookie);
}

bool SetFolder(IFileDialog* dialog, const LXString& folder)
{
    if (folder.IsEmpty())
        return true;

    const auto item = WOpenSaveDlgUtils::CreateShellItemFromPathString(folder);
    return !item || SUCCEEDED(dialog->SetFolder(item.get()));
}

bool AddOptions(IFileDialog* dialog, FILEOPENDIALOGOPTIONS options)
{
    FILEOPENDIALOGOPTIONS present = 0;
    return SUCCEEDED(dialog->GetOptions(&present)) && SUCCEEDED(dialog->SetOptions(present | options));
}

bool SetButtonLabel(IFileDialog* dialog, const LXString& label)
{
    return label.IsEmpty() || SUCCEEDED(dialog->SetOkButtonLabel(label.GrabTString()));
}

bool SetNameLabel(IFileDialog* dialog, const LXString& label)
{
    return label.IsEmpty() || SUCCEEDED(dialog->SetFileNameLabel(label.GrabTString()));
}

bool Center(IFileDialog* dialog)
{
    ComPtr<IOleWindow> oleWindow;
    const HRESULT queried = QueryInto(dialog, oleWindow);
    HWND window = nullptr;
    if (FAILED(queried) || FAILED(oleWindow->GetWindow(&window)))
        return false;

    WOpenSaveDlgUtils::CenterOnScreen(window);
    return true;
}

bool Show(IFileDialog* dialog, HWND owner)
{
    const auto manager = QueryApplicationService<IDialogManager>();
    if (manager)
        manager->BeginSystemDialog();
    const HRESULT result = dialog->Show(owner);
    if (manager)
        manager->EndSystemDialog();
    return SUCCEEDED(result);
}

HRESULT GetChosenFile(IFileDialog* dialog, VDFile& file)
{
    ComPtr<IShellItem> item;
    const HRESULT result = dialog->GetResult(Receiver{item});
    return FAILED(result) ? result : WOpenSaveDlgUtils::GetVDFileFromShellItem(file, item.get());
}

LXString RecallFolder(ILastUsedFolders::Purpose purpose, const ILXUnknown* object)
{
    const auto folders = QuerySessionService<ILastUsedFolders>();
    return folders ? folders->GetFolder(purpose, GetClass(object)) : kNullString;
}

void RememberFolderOf(const VDFile& file, ILastUsedFolders::Purpose purpose, const ILXUnknown* object)
{
    const LXString folder = FileUtils::GetPathOnly(file, /*withLastSeparator=*/false);
    if (const auto folders = QuerySessionService<ILastUsedFolders>(); folders && !folder.IsEmpty())
        folders->SetFolder(purpose, GetClass(object), folder);
}

LXString MessageAbout(LXString file, const char* key)
{
    LXString message = Translated(key);
    file.SetTranslatable(false);
    ReplaceStringParameters(&message, file);
    return message;
}

LXString PatternFor(const LXString& extension)
{
    LXString pattern{"*."};
    pattern.Append(extension);
    return pattern;
}

LXString CutTo(int32 units, const LXString& text)
{
    LXString cut = text.Substring(0, std::max(units, 0));
    while (!cut.IsEmpty() && cut.UTF16Length() > units)
        cut.Truncate(1);
    return cut;
}

} // namespace file_dialog
