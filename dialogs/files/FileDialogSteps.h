#pragma once

#include "platform/host/dialogs/FileDialogs.h"
#include "platform/win32/ItemDialogs.h"

#include <optional>

/// The steps that the open and the save dialog share. Those that answer a bool tell whether they succeeded.
namespace file_dialog {

/// The handler hears the dialog's events for as long as this lives.
class Advice {
public:
    Advice(IFileDialog* dialog, IFileDialogEvents* handler);
    Advice(const Advice&) = delete;
    Advice& operator=(const Advice&) = delete;
    ~Advice();

    bool WasTaken() const { return fCookie.has_value(); }

private:
    IFileDialog* fDialog;
    std::optional<DWORD> fCookie;
};

/// A folder that is empty or cannot be found is passed over, which is no failure.
bool SetFolder(IFileDialog* dialog, const LXString& folder);
bool AddOptions(IFileDialog* dialog, FILEOPENDIALOGOPTIONS options);
// An empty label leaves the system's own.
bool SetButtonLabel(IFileDialog* dialog, const LXString& label);
bool SetNameLabel(IFileDialog* dialog, const LXString& label);
bool Center(IFileDialog* dialog);
/// Answers whether the user confirmed.
bool Show(IFileDialog* dialog, HWND owner);
HRESULT GetChosenFile(IFileDialog* dialog, VDFile& file);

/// Calls the hook with the dialog's custom controls.
bool WithControls(IFileDialog* dialog, auto hook)
{
    ComPtr<IFileDialogCustomize> controls;
    const HRESULT queried = QueryInto(dialog, controls);
    return SUCCEEDED(queried) && SUCCEEDED(hook(controls.get()));
}

/// Empty when the session remembers none for the class of the object's boss.
LXString RecallFolder(ILastUsedFolders::Purpose purpose, const ILXUnknown* object);
void RememberFolderOf(const VDFile& file, ILastUsedFolders::Purpose purpose, const ILXUnknown* object);

/// The translated message, with the file's name or path, as it stands, in place of "^1".
LXString MessageAbout(LXString file, const char* key);
/// "*." and the extension.
LXString PatternFor(const LXString& extension);
/// The start of the text, of at most that many UTF-16 units, and never half of a character.
LXString CutTo(int32 units, const LXString& text);

} // namespace file_dialog
