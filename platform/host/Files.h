#pragma once

#include "platform/host/Strings.h"

/// A file or folder, named by its Windows path. It need not exist.
class VDFile {
public:
    VDFile() = default;
    explicit VDFile(const WideString& path) : fPath(path) {}

    bool IsEmpty() const { return fPath.IsEmpty(); }
    const WideString& GetString() const { return fPath; }
    void SetString(const WideString& path) { fPath = path; }
    const WCHAR* GrabTString() const { return fPath.GrabTString(); }
    void SetTString(const WCHAR* path) { fPath.SetTString(path); }
    /// What follows the last backslash.
    LXString GetFileName() const { return LXString{fPath}.Substring(fPath.LastIndexOfWChar(U'\\') + 1); }

    bool operator==(const VDFile&) const = default;

private:
    WideString fPath;
};
