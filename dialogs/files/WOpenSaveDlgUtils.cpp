#include "dialogs/files/WOpenSaveDlgUtils.h"

#include "platform/host/Events.h"
#include "platform/host/FileUtils.h"
#include "platform/host/ObjectModel.h"
#include "platform/host/ScreenInfo.h"
#include "platform/host/Session.h"
#include "platform/host/WindowList.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/win32/Files.h"
#include "platform/win32/Windows.h"

namespace {

CDCONTROLSTATEF StateFor(bool16 disabled)
{
    return disabled ? CDCS_VISIBLE : CDCS_ENABLEDVISIBLE;
}

LXString InUpperCase(LXString text)
{
    text.ToUpper();
    return text;
}

bool IsExistingFolder(const VDFile& file)
{
    const DWORD attributes = GetFileAttributesW(file.GrabTString());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

IWindow* FindActiveDialogWindow()
{
    const auto windows = QueryApplicationService<IWindowList>();
    for (int32 index = 0; windows && index < windows->WindowCount(); ++index) {
        if (IWindow* window = windows->GetNthWindow(index);
            HasInterface(window, IDialog::kIID) && window->IsActive())
            return window;
    }
    return nullptr;
}

} // namespace

HRESULT WOpenSaveDlgUtils::AddCheckBoxButton(IFileDialogCustomize* controls, DWORD control, LXString& label,
                                             bool16 checked, bool16 disabled)
{
    label.Translate();
    const HRESULT added = controls->AddCheckButton(control, label.GrabTString(), checked ? TRUE : FALSE);
    return FAILED(added) ? added : controls->SetControlState(control, StateFor(disabled));
}

HRESULT WOpenSaveDlgUtils::AddComboBox(IFileDialogCustomize* controls, DWORD control, bool16 disabled)
{
    const HRESULT added = controls->AddComboBox(control);
    return FAILED(added) ? added : controls->SetControlState(control, StateFor(disabled));
}

HRESULT WOpenSaveDlgUtils::AddPushButton(IFileDialogCustomize* controls, DWORD control, LXString& label,
                                         bool16 disabled)
{
    label.Translate();
    const HRESULT added = controls->AddPushButton(control, label.GrabTString());
    return FAILED(added) ? added : controls->SetControlState(control, StateFor(disabled));
}

HRESULT WOpenSaveDlgUtils::AddRadioButtonToRadioList(IFileDialogCustomize* controls, DWORD list, DWORD item,
                                                     LXString& label, bool16 disabled)
{
    label.Translate();
    const HRESULT added = controls->AddControlItem(list, item, label.GrabTString());
    return FAILED(added) ? added : controls->SetControlItemState(list, item, StateFor(disabled));
}

void WOpenSaveDlgUtils::CenterOnScreen(HWND window)
{
    const auto screens = QueryApplicationService<IScreenInfo>();
    RECT box;
    if (!screens || !GetWindowRect(window, &box))
        return;

    const RECT screen = screens->GetScreenRect(GetGlobalMouseLocation());
    const POINT center{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
    const LONG width = box.right - box.left;
    const LONG height = box.bottom - box.top;
    MoveWindow(window, center.x - width / 2, center.y - height / 2, width, height, /*repaint=*/TRUE);
}

HWND WOpenSaveDlgUtils::GetParentWindowHandle()
{
    if (const IWindow* dialogWindow = FindActiveDialogWindow())
        return dialogWindow->GetSysWindow();

    const auto applicationWindow = QueryApplicationService<IWindow>();
    return applicationWindow ? applicationWindow->GetSysWindow() : nullptr;
}

HRESULT WOpenSaveDlgUtils::CopySysFilePathFromShellItem(IShellItem* item, WCHAR** path)
{
    return item->GetDisplayName(SIGDN_FILESYSPATH, path);
}

ComPtr<IShellItem> WOpenSaveDlgUtils::CreateShellItemFromPathString(const LXString& path)
{
    ComPtr<IShellItem> item;
    SHCreateItemFromParsingName(path.GrabTString(), /*bindContext=*/nullptr, IIDOf<IShellItem>(),
                                Receiver{item});
    return item;
}

HRESULT WOpenSaveDlgUtils::GetVDFileFromShellItem(VDFile& file, IShellItem* item)
{
    ScopedTaskString path;
    const HRESULT result = CopySysFilePathFromShellItem(item, Receiver{path});
    if (SUCCEEDED(result))
        GetVDFileFromSysFilePath(file, path.get());
    return result;
}

void WOpenSaveDlgUtils::GetVDFileFromSysFilePath(VDFile& file, const WCHAR* path)
{
    file.SetTString(path);
}

bool16 WOpenSaveDlgUtils::DoesListContainExtension(const LXString& list, const LXString& pattern)
{
    LXString closedList = InUpperCase(list);
    LXString closedPattern = InUpperCase(pattern);
    closedList.Append(U';');
    closedPattern.Append(U';');
    return closedList.IndexOfString(closedPattern) != kNotFound;
}

int32 WOpenSaveDlgUtils::GetFileInfo(const VDFile* file, LXString* folder, LXString* name)
{
    if (!file)
        return kNoFile;

    const LXString path{file->GetString()};
    const int32 lastSeparator = path.LastIndexOfWChar(U'\\');
    if (lastSeparator == kNotFound) {
        *name = path;
        return kFound;
    }
    if (IsExistingFolder(*file)) {
        *folder = path;
        return kFound;
    }

    const auto parts = CreateObject<IPathParts>(kPathPartsBoss);
    if (!parts)
        return kNoPathObject;
    if (parts->SetFile(*file) != 0)
        return kPathRefused;

    *name = parts->GetName();
    if (!parts->HasFolder())
        return kNoFolderPart;

    *folder = parts->GetFolder(/*forDisplay=*/false).Substring(0, lastSeparator);
    return kFound;
}
