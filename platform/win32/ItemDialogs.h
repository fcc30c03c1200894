#pragma once

#include "platform/win32/Com.h"

#ifdef _WIN32

#include <shobjidl.h>

#else

enum SIGDN : DWORD { SIGDN_FILESYSPATH = 0x80058000 };

/// A file or a folder.
struct IShellItem : IUnknown {
    static constexpr IID kIID = "IShellItem";

    /// The caller frees the name with CoTaskMemFree.
    virtual HRESULT GetDisplayName(SIGDN form, WCHAR** name) = 0;
};

struct IShellItemArray : IUnknown {
    static constexpr IID kIID = "IShellItemArray";

    virtual HRESULT GetCount(DWORD* count) = 0;
    virtual HRESULT GetItemAt(DWORD index, IShellItem** item) = 0;
};

struct IBindCtx;

/// Fails for a path that names nothing.
HRESULT SHCreateItemFromParsingName(const WCHAR* path, IBindCtx* context, const IID& iid, void** item);

struct IOleWindow : IUnknown {
    static constexpr IID kIID = "IOleWindow";

    virtual HRESULT GetWindow(HWND* window) = 0;
};

using FILEOPENDIALOGOPTIONS = DWORD;
inline constexpr DWORD FOS_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD FOS_PICKFOLDERS = 0x20;
inline constexpr DWORD FOS_FORCEFILESYSTEM = 0x40;
inline constexpr DWORD FOS_ALLOWMULTISELECT = 0x200;
inline constexpr DWORD FOS_PATHMUSTEXIST = 0x800;
inline constexpr DWORD FOS_FILEMUSTEXIST = 0x1000;
inline constexpr DWORD FOS_SHAREAWARE = 0x4000;

/// An entry of the type list: its name, and its patterns between semicolons.
struct COMDLG_FILTERSPEC {
    const WCHAR* pszName;
    const WCHAR* pszSpec;
};

struct IFileDialogEvents;

/// What the open and the save dialog share. Types count from 1.
struct IFileDialog : IUnknown {
    static constexpr IID kIID = "IFileDialog";

    /// Runs the dialog, and fails when the user cancels.
    virtual HRESULT Show(HWND owner) = 0;
    virtual HRESULT SetFileTypes(UINT count, const COMDLG_FILTERSPEC* types) = 0;
    virtual HRESULT SetFileTypeIndex(UINT index) = 0;
    virtual HRESULT GetFileTypeIndex(UINT* index) = 0;
    virtual HRESULT Advise(IFileDialogEvents* events, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT SetOptions(FILEOPENDIALOGOPTIONS options) = 0;
    virtual HRESULT GetOptions(FILEOPENDIALOGOPTIONS* options) = 0;
    virtual HRESULT SetFolder(IShellItem* folder) = 0;
    virtual HRESULT SetFileName(const WCHAR* name) = 0;
    /// The caller frees the name with CoTaskMemFree.
    virtual HRESULT GetFileName(WCHAR** name) = 0;
    virtual HRESULT SetTitle(const WCHAR* title) = 0;
    virtual HRESULT SetOkButtonLabel(const WCHAR* label) = 0;
    virtual HRESULT SetFileNameLabel(const WCHAR* label) = 0;
    virtual HRESULT GetResult(IShellItem** item) = 0;
    virtual HRESULT SetDefaultExtension(const WCHAR* extension) = 0;
};

struct IFileOpenDialog : IFileDialog {
    static constexpr IID kIID = "IFileOpenDialog";

    virtual HRESULT GetResults(IShellItemArray** items) = 0;
};

struct IFileSaveDialog : IFileDialog {
    static constexpr IID kIID = "IFileSaveDialog";
};

inline constexpr CLSID CLSID_FileOpenDialog = "FileOpenDialog";
inline constexpr CLSID CLSID_FileSaveDialog = "FileSaveDialog";

enum CDCONTROLSTATEF { CDCS_VISIBLE = 2, CDCS_ENABLEDVISIBLE = 3 };

/// The controls that an application adds to a dialog.
struct IFileDialogCustomize : IUnknown {
    static constexpr IID kIID = "IFileDialogCustomize";

    virtual HRESULT AddPushButton(DWORD control, const WCHAR* label) = 0;
    virtual HRESULT AddComboBox(DWORD control) = 0;
    virtual HRESULT AddRadioButtonList(DWORD control) = 0;
    virtual HRESULT AddCheckButton(DWORD control, const WCHAR* label, BOOL checked) = 0;
    virtual HRESULT SetControlState(DWORD control, CDCONTROLSTATEF state) = 0;
    virtual HRESULT GetCheckButtonState(DWORD control, BOOL* checked) = 0;
    virtual HRESULT AddControlItem(DWORD control, DWORD item, const WCHAR* label) = 0;
    virtual HRESULT SetControlItemState(DWORD control, DWORD item, CDCONTROLSTATEF state) = 0;
};

// By default the dialog asks or tells the user itself.
enum FDE_SHAREVIOLATION_RESPONSE { FDESVR_DEFAULT = 0, FDESVR_ACCEPT = 1, FDESVR_REFUSE = 2 };
enum FDE_OVERWRITE_RESPONSE { FDEOR_DEFAULT = 0, FDEOR_ACCEPT = 1, FDEOR_REFUSE = 2 };

/// What a dialog tells while it shows. S_OK and E_NOTIMPL let it go on.
struct IFileDialogEvents : IUnknown {
    static constexpr IID kIID = "IFileDialogEvents";

    virtual HRESULT OnFileOk(IFileDialog* dialog) = 0;
    virtual HRESULT OnFolderChanging(IFileDialog* dialog, IShellItem* folder) = 0;
    virtual HRESULT OnFolderChange(IFileDialog* dialog) = 0;
    virtual HRESULT OnSelectionChange(IFileDialog* dialog) = 0;
    virtual HRESULT OnShareViolation(IFileDialog* dialog, IShellItem* item,
                                     FDE_SHAREVIOLATION_RESPONSE* response) = 0;
    virtual HRESULT OnTypeChange(IFileDialog* dialog) = 0;
    virtual HRESULT OnOverwrite(IFileDialog* dialog, IShellItem* item, FDE_OVERWRITE_RESPONSE* response) = 0;
};

/// Sought on the object that has the IFileDialogEvents.
struct IFileDialogControlEvents : IUnknown {
    static constexpr IID kIID = "IFileDialogControlEvents";

    virtual HRESULT OnItemSelected(IFileDialogCustomize* controls, DWORD control, DWORD item) = 0;
    virtual HRESULT OnButtonClicked(IFileDialogCustomize* controls, DWORD control) = 0;
    virtual HRESULT OnCheckButtonToggled(IFileDialogCustomize* controls, DWORD control, BOOL checked) = 0;
    virtual HRESULT OnControlActivating(IFileDialogCustomize* controls, DWORD control) = 0;
};

#endif
