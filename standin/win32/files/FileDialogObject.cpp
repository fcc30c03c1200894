/*
 * Offers the dialog to the application through the COM interfaces of the system's file dialogs.
 * CoCreateInstance makes the object, the setters fill the fields that the user's side works with,
 * Show runs the dialog, and the result getters then read what was confirmed. Calls that go through
 * Attempt are noted by name and can be made to fail, and then the field stays as it was.
 */
#include "standin/win32/files/Com.h"
#include "standin/win32/files/FileDialog.h"
#include "standin/win32/files/FileSystem.h"

#include <algorithm>
#include <span>

namespace standin {

namespace {

constexpr HRESULT kCancelled = static_cast<HRESULT>(0x800704C7);
constexpr DWORD kCookie = 7;

/// A file dialog as the application sees it.
class FileDialogObject final
    : public ComObject<IFileOpenDialog, IFileSaveDialog, IFileDialogCustomize, IOleWindow>,
      public FileDialog {
public:
    explicit FileDialogObject(bool isForSaving) : fIsForSaving(isForSaving)
    {
        // Opening wants a file that exists, and saving asks before it overwrites one. SetOptions
        // replaces the whole set, so these last only if the caller passes them again.
        options = FOS_PATHMUSTEXIST | (isForSaving ? FOS_OVERWRITEPROMPT : FOS_FILEMUSTEXIST);
    }

    HRESULT Show(HWND ownerWindow) override
    {
        owner = ownerWindow;
        // Returns once the user has confirmed or cancelled. A cancel has its own code, apart from
        // the E_FAIL of a call that is made to fail.
        return Attempt(__func__, [&] { return Run() ? S_OK : kCancelled; });
    }

    HRESULT Advise(IFileDialogEvents* events, DWORD* cookie) override
    {
        *cookie = kCookie;
        // The pointer is kept without a reference, so the handler has to live until Unadvise.
        // There is one place for a handler, hence the fixed cookie.
        return Set(__func__, fEvents, events);
    }

    HRESULT Unadvise(DWORD cookie) override
    {
        Require(cookie == kCookie && fEvents, "only advice that was taken is undone");
        fEvents = nullptr;
        return S_OK;
    }

    HRESULT SetFileTypes(UINT count, const COMDLG_FILTERSPEC* list) override
    {
        Require(list, "the types come in an array");
        return Attempt(__func__, [&] {
            for (const auto& [typeName, patterns] : std::span{list, count})
                types.push_back({WideString{typeName}, WideString{patterns}});
        });
    }

    // Types count from 1. A 0 becomes 1, since EnteredPath looks at types[type - 1].
    HRESULT SetFileTypeIndex(UINT index) override { return Set(__func__, type, std::max(index, 1u)); }
    HRESULT GetFileTypeIndex(UINT* index) override { return Set(__func__, *index, type); }
    HRESULT SetOptions(FILEOPENDIALOGOPTIONS all) override { return Set(__func__, options, all); }
    HRESULT GetOptions(FILEOPENDIALOGOPTIONS* all) override { return Set(__func__, *all, options); }
    HRESULT SetFolder(IShellItem* item) override { return Set(__func__, folder, PathOf(item)); }
    HRESULT SetFileName(const WCHAR* text) override { return Set(__func__, name, text); }
    HRESULT SetTitle(const WCHAR* text) override { return Set(__func__, title, text); }
    HRESULT SetOkButtonLabel(const WCHAR* text) override { return Set(__func__, buttonLabel, text); }
    HRESULT SetFileNameLabel(const WCHAR* text) override { return Set(__func__, nameLabel, text); }
    HRESULT SetDefaultExtension(const WCHAR* text) override { return Set(__func__, defaultExtension, text); }
    HRESULT GetWindow(HWND* handle) override { return Set(__func__, *handle, window); }

    HRESULT GetFileName(WCHAR** text) override
    {
        return name.IsEmpty() ? E_FAIL : Attempt(__func__, [&] { *text = NewTaskString(name); });
    }

    HRESULT GetResult(IShellItem** item) override
    {
        // Several results can only be had through GetResults. The release() passes the item's
        // reference on to the caller.
        return fResults.size() != 1 ? E_FAIL
                                    : Attempt(__func__, [&] { *item = NewShellItem(fResults[0]).release(); });
    }

    HRESULT GetResults(IShellItemArray** items) override
    {
        return fResults.empty() ? E_FAIL
                                : Attempt(__func__, [&] { *items = NewShellItemArray(fResults).release(); });
    }

    HRESULT AddPushButton(DWORD id, const WCHAR* label) override
    {
        return Add(__func__, controls, id, {WideString{label}});
    }
    HRESULT AddComboBox(DWORD id) override { return Add(__func__, controls, id, {}); }
    HRESULT AddRadioButtonList(DWORD id) override { return Add(__func__, controls, id, {}); }

    HRESULT AddCheckButton(DWORD id, const WCHAR* label, BOOL checked) override
    {
        return Add(__func__, controls, id, {WideString{label}, checked != FALSE});
    }

    HRESULT AddControlItem(DWORD id, DWORD item, const WCHAR* label) override
    {
        return controls.contains(id) ? Add(__func__, controls.at(id).items, item, {WideString{label}}) : E_FAIL;
    }

    HRESULT SetControlState(DWORD id, CDCONTROLSTATEF state) override
    {
        // Only both flags together count as enabled: a control that is enabled but hidden cannot
        // be used either.
        return Set(__func__, controls.at(id).isEnabled, state == CDCS_ENABLEDVISIBLE);
    }

    HRESULT SetControlItemState(DWORD id, DWORD item, CDCONTROLSTATEF state) override
    {
        return Set(__func__, controls.at(id).items.at(item).isEnabled, state == CDCS_ENABLEDVISIBLE);
    }

    HRESULT GetCheckButtonState(DWORD id, BOOL* checked) override
    {
        return Set(__func__, *checked, controls.at(id).isChecked);
    }

private:
    // The name comes as an argument because __func__ in here would be "Set" for every caller.
    // Field(value) also converts, as from bool to BOOL.
    template <class Field>
    static HRESULT Set(const char* call, Field& field, const auto& value)
    {
        return Attempt(call, [&] { field = Field(value); });
    }

    static HRESULT Add(const char* call, std::map<DWORD, Control>& to, DWORD id, const Control& control)
    {
        // An entry that is already there is left alone, so a second control with the same id fails
        // and the first stays.
        return Attempt(call, [&] { return to.emplace(id, control).second ? S_OK : E_FAIL; });
    }

    void* FindInterface(const IID& iid) override
    {
        // The class has the interfaces of both kinds, so the one that does not fit is hidden from
        // queries.
        const IID& otherKind = fIsForSaving ? IFileOpenDialog::kIID : IFileSaveDialog::kIID;
        return iid == otherKind ? nullptr : ComObject::FindInterface(iid);
    }

    // Both dialog interfaces bring their own IFileDialog, so the cast has to choose one.
    IFileDialog* AsDialog() override { return static_cast<IFileOpenDialog*>(this); }
    IFileDialogCustomize* AsControls() override { return this; }

    bool fIsForSaving;
};

} // namespace

} // namespace standin

HRESULT CoCreateInstance(const CLSID& objectClass, IUnknown*, DWORD, const IID& iid, void** object)
{
    using namespace standin;

    *object = nullptr;
    if (objectClass != CLSID_FileOpenDialog && objectClass != CLSID_FileSaveDialog)
        return E_FAIL;
    return Attempt(__func__, [&] {
        // The new object has 1 reference. A query that succeeds makes it 2, and the Release in
        // HandOver leaves 1 for the caller; after a failed query that Release reaches 0 and
        // deletes the object.
        return (new FileDialogObject{objectClass == CLSID_FileSaveDialog})->HandOver(iid, object);
    });
}
