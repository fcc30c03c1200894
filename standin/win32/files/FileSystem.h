#pragma once

#include "platform/host/Strings.h"
#include "platform/win32/Files.h"
#include "platform/win32/ItemDialogs.h"

#include <filesystem>
#include <vector>

namespace standin {

/// The file system shows as drive Z:.
WideString ToWindowsPath(const std::filesystem::path& path);
/// Empty for a path that is not on drive Z:.
std::filesystem::path ToNativePath(const WideString& windowsPath);

bool PathExists(const WideString& path);
bool IsFolder(const WideString& path);
/// Whether the file exists and someone has it open without sharing it.
bool IsInUse(const WideString& path);

/// Keeps a file open, and shares it with nobody.
class FileLock {
public:
    explicit FileLock(const WideString& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { CloseHandle(fFile); }

private:
    HANDLE fFile;
};

// What they name need not exist.
ComPtr<IShellItem> NewShellItem(const WideString& path);
ComPtr<IShellItemArray> NewShellItemArray(std::vector<WideString> paths);
WideString PathOf(IShellItem* item);

} // namespace standin
