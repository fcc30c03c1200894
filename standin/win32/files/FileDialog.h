#pragma once

#include "platform/host/Strings.h"
#include "platform/win32/ItemDialogs.h"

#include <map>
#include <optional>
#include <vector>

namespace standin {

/// An open or save dialog of the system: what the user sees in it, and can do with it. Plan those actions with
/// User::Then, and reach the dialog there by ShownFileDialog.
class FileDialog {
public:
    struct Type {
        WideString name;
        WideString patterns;

        bool operator==(const Type&) const = default;
    };

    /// A custom control, or an item of one.
    struct Control {
        WideString label{};
        bool isChecked = false;
        bool isEnabled = true;
        std::map<DWORD, Control> items{};
    };

    /// Answers whether the application let the user go there.
    bool GoTo(const WideString& newFolder);
    /// Clicks entries of the folder.
    void Select(const std::vector<WideString>& names);
    /// A name, or a whole path.
    void Enter(const WideString& text);
    void SelectType(UINT index);
    void ClickButton(DWORD control);
    void Toggle(DWORD control);
    void SelectItem(DWORD control, DWORD item);
    /// Answers whether that closed the dialog.
    bool Confirm();
    void Cancel();
    bool IsOpen() const { return !fWasConfirmed.has_value(); }

    HWND window = nullptr;
    HWND owner = nullptr;
    WideString title;
    WideString buttonLabel;
    WideString nameLabel;
    WideString folder = "Z:\\";
    WideString name;
    std::vector<Type> types;
    /// From 1.
    UINT type = 1;
    WideString defaultExtension;
    FILEOPENDIALOGOPTIONS options = 0;
    std::map<DWORD, Control> controls;

    /// How often the system itself has asked whether to overwrite, to which the user agrees.
    int32 overwriteQuestions = 0;
    /// How often the system itself has refused a file that is in use.
    int32 inUseComplaints = 0;

protected:
    FileDialog();
    ~FileDialog();

    virtual IFileDialog* AsDialog() = 0;
    virtual IFileDialogCustomize* AsControls() = 0;

    /// Answers whether the user confirmed.
    bool Run();

    IFileDialogEvents* fEvents = nullptr;
    std::vector<WideString> fResults;

private:
    WideString InFolder(const WideString& entry) const;
    WideString EnteredPath() const;
    bool MayEnter(const WideString& path) const;
    bool MayOverwrite(const WideString& path);
    bool MayShare(const WideString& path);
    ComPtr<IFileDialogControlEvents> Use(DWORD control);

    std::vector<WideString> fSelection;
    std::optional<bool> fWasConfirmed;
};

/// Fails when none shows.
FileDialog& ShownFileDialog();

} // namespace standin
