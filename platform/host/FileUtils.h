#pragma once

#include "platform/host/Files.h"
#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

class SysFileList {
public:
    void Append(const VDFile& file) { fFiles.push_back(file); }
    int32 GetFileCount() const { return LengthOf(fFiles); }
    /// Null for an index outside the list.
    const VDFile* GetNthFile(int32 index) const { return IsIndexIn(fFiles, index) ? &fFiles[index] : nullptr; }

private:
    R8Vector<VDFile> fFiles;
};

class FileUtils {
public:
    /// The folder that holds the file; empty for a bare name.
    static LXString GetPathOnly(const VDFile& file, bool16 withLastSeparator);
    /// Whether the two name the same file, however they spell it.
    static bool16 IsEqual(const VDFile& one, const VDFile& other);

    static LXString SysFileToLXString(const VDFile& file) { return LXString{file.GetString()}; }
    static VDFile LXStringToSysFile(const LXString& path) { return VDFile{path}; }
    static char32_t GetDirectorySeperator() { return U'\\'; }
};

namespace corvane::zpk {

class AFile {
public:
    static bool Exists(const VDFile& file);
};

} // namespace corvane::zpk

class FileTypeRegistry {
public:
    enum FileType : int32 { kDocumentFile = 257, kCompanionDocumentFile = 319 };

    /// Without its dot.
    static LXString GetCurrentFileExtension(FileType type);
};

/// Splits a file's path.
class IPathParts : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x8C0D};

    /// Answers 0, or why the path cannot be split.
    virtual int32 SetFile(const VDFile& file) = 0;
    virtual bool16 HasFolder() const = 0;
    virtual LXString GetName() const = 0;
    /// With its last separator.
    virtual LXString GetFolder(bool16 forDisplay) const = 0;
};

inline constexpr ClassID kPathPartsBoss{0x8C0B};
