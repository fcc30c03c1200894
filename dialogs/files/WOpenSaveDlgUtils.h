#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Files.h"
#include "platform/win32/ItemDialogs.h"

/// What the open and save dialogs, and their subclasses, need of Windows.
class GIZMOTRAY_EXPORT WOpenSaveDlgUtils {
public:
    /// What GetFileInfo answers.
    enum FileInfoCode : int32 {
        kFound = 0,
        kNoFile = 1,
        kNoPathObject = 2,
        kPathRefused = 3,
        kNoFolderPart = 4
    };

    // Each adds a visible control or item, and translates the caller's label in place.
    static HRESULT AddCheckBoxButton(IFileDialogCustomize* controls, DWORD control, LXString& label,
                                     bool16 checked, bool16 disabled);
    static HRESULT AddComboBox(IFileDialogCustomize* controls, DWORD control, bool16 disabled);
    static HRESULT AddPushButton(IFileDialogCustomize* controls, DWORD control, LXString& label,
                                 bool16 disabled);
    static HRESULT AddRadioButtonToRadioList(IFileDialogCustomize* controls, DWORD list, DWORD item,
                                             LXString& label, bool16 disabled);

    /// On the screen that holds the mouse pointer.
    static void CenterOnScreen(HWND window);
    /// The window of the active dialog, or else the application's, or null.
    static HWND GetParentWindowHandle();

    /// The caller frees the path with CoTaskMemFree.
    static HRESULT CopySysFilePathFromShellItem(IShellItem* item, WCHAR** path);
    /// Null for a path that cannot be parsed.
    static ComPtr<IShellItem> CreateShellItemFromPathString(const LXString& path);
    static HRESULT GetVDFileFromShellItem(VDFile& file, IShellItem* item);
    static void GetVDFileFromSysFilePath(VDFile& file, const WCHAR* path);

    /// Whether a pattern of the list, between semicolons, ends like this one. Letter case doesn't count.
    static bool16 DoesListContainExtension(const LXString& list, const LXString& pattern);
    /// Splits a file into the folder to show and the name to propose, and sets only what it finds.
    static int32 GetFileInfo(const VDFile* file, LXString* folder, LXString* name);
};
