/*
 * Maps paths on drive Z: to the host's file system, and imitates the sharing of open files with
 * flock. Open makes the file handles, CloseHandle ends them, and IsInUse finds out by trying to
 * open. Shell items merely carry a path, so a dialog can name a file that does not exist yet.
 */
#include "standin/win32/files/FileSystem.h"

#include "standin/win32/files/Com.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace standin {

namespace {

Census gOpenFiles{"open files"};

struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) { gOpenFiles.Add(); }
    ~OpenFile()
    {
        close(descriptor);
        gOpenFiles.Remove();
    }

    int descriptor;
};

HANDLE Open(const WideString& path, DWORD sharing)
{
    const int descriptor = open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return INVALID_HANDLE_VALUE;

    auto file = std::make_unique<OpenFile>(descriptor);
    // The lock belongs to the open file and not to the process, so two handles within one program
    // do conflict. LOCK_NB makes a conflict fail at once instead of waiting for the other handle
    // to close.
    const int lock = sharing & FILE_SHARE_READ ? LOCK_SH : LOCK_EX;
    // If the lock is refused, the unique_ptr still owns the file and closes its descriptor.
    return flock(descriptor, lock | LOCK_NB) == 0 ? file.release() : INVALID_HANDLE_VALUE;
}

struct ShellItem : ComObject<IShellItem> {
    explicit ShellItem(const WideString& path) : path(path) {}

    HRESULT GetDisplayName(SIGDN, WCHAR** name) override
    {
        return Attempt(__func__, [&] { *name = NewTaskString(path); });
    }

    WideString path;
};

struct ShellItemArray : ComObject<IShellItemArray> {
    explicit ShellItemArray(std::vector<WideString> paths) : paths(std::move(paths)) {}

    HRESULT GetCount(DWORD* count) override
    {
        return Attempt(__func__, [&] { *count = paths.size(); });
    }

    HRESULT GetItemAt(DWORD index, IShellItem** item) override
    {
        // An index past the end throws. The new item's first reference goes to the caller.
        return Attempt(__func__, [&] { *item = new ShellItem{paths.at(index)}; });
    }

    std::vector<WideString> paths;
};

} // namespace

WideString ToWindowsPath(const std::filesystem::path& path)
{
    // "/tmp/x/../a" becomes "Z:\tmp\a"; a relative path is first put under the working directory.
    std::string text = "Z:" + std::filesystem::absolute(path).lexically_normal().string();
    std::ranges::replace(text, '/', '\\');
    return WideString{text};
}

std::filesystem::path ToNativePath(const WideString& windowsPath)
{
    std::string text = windowsPath.ToUTF8();
    if (!text.starts_with("Z:") && !text.starts_with("z:"))
        return {};

    std::ranges::replace(text, '\\', '/');
    // "Z:/tmp/a" leaves "/tmp/a", while for "Z:a" the leading "/" supplies the root.
    return (std::filesystem::path{"/"} / text.substr(2)).lexically_normal();
}

bool PathExists(const WideString& path)
{
    // With an error code the call reports no failure by throwing; a path that cannot be examined
    // counts as missing.
    std::error_code ignored;
    return std::filesystem::exists(ToNativePath(path), ignored);
}

bool IsFolder(const WideString& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(ToNativePath(path), ignored);
}

bool IsInUse(const WideString& path)
{
    // A missing file could not be opened either, so existence is tested first. CloseHandle answers
    // FALSE just for the result of a failed Open, and otherwise closes the probe again.
    return PathExists(path) && !CloseHandle(Open(path, FILE_SHARE_READ));
}

FileLock::FileLock(const WideString& path) : fFile(Open(path, /*sharing=*/0))
{
    Require(fFile != INVALID_HANDLE_VALUE, "the file can be locked");
}

ComPtr<IShellItem> NewShellItem(const WideString& path)
{
    return ComPtr<IShellItem>{new ShellItem{path}};
}

ComPtr<IShellItemArray> NewShellItemArray(std::vector<WideString> paths)
{
    return ComPtr<IShellItemArray>{new ShellItemArray{std::move(paths)}};
}

WideString PathOf(IShellItem* item)
{
    // The item has to be a ShellItem, as NewShellItem and SHCreateItemFromParsingName make them.
    return static_cast<ShellItem*>(item)->path;
}

} // namespace standin

using namespace standin;

DWORD GetFileAttributesW(const WCHAR* path)
{
    if (IsFolder(WideString{path}))
        return FILE_ATTRIBUTE_DIRECTORY;
    return PathExists(WideString{path}) ? FILE_ATTRIBUTE_NORMAL : INVALID_FILE_ATTRIBUTES;
}

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES*, DWORD disposition,
                   DWORD, HANDLE)
{
    Require(access == GENERIC_READ && disposition == OPEN_EXISTING, "files are only opened for reading");
    return Open(WideString{path}, sharing);
}

BOOL CloseHandle(HANDLE handle)
{
    if (handle == INVALID_HANDLE_VALUE)
        return FALSE;
    delete static_cast<OpenFile*>(handle);
    return TRUE;
}

HRESULT SHCreateItemFromParsingName(const WCHAR* path, IBindCtx*, const IID& iid, void** item)
{
    *item = nullptr;
    const WideString text{path};
    // Unlike NewShellItem, this wants the path to exist.
    return Attempt(__func__,
                   [&] { return PathExists(text) ? (new ShellItem{text})->HandOver(iid, item) : E_FAIL; });
}
