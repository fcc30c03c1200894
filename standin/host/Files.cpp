/*
 * Supplies the path object, the session's last-used folders, and static helpers for splitting,
 * comparing and finding files. InstallFiles attaches the two classes to their bosses. The path
 * object leaves the cutting of folders to FileUtils::GetPathOnly, and both look for backslashes
 * alone.
 */
#include "standin/host/Files.h"

#include "platform/host/dialogs/FileDialogs.h"
#include "standin/host/Bosses.h"
#include "standin/host/Session.h"
#include "standin/win32/files/FileSystem.h"

#include <map>

using namespace standin;

namespace {

class PathParts : public CLXUnknown<IPathParts> {
public:
    using CLXUnknown::CLXUnknown;

    int32 SetFile(const VDFile& file) override
    {
        constexpr int32 kHasWildcard = 1;
        fFile = file;
        // The answer is a flag, not an error: the file is stored either way, and a name such as
        // *.txt gives 1.
        return file.GetString().Units().find_first_of(u"*?") == std::u16string_view::npos ? 0 : kHasWildcard;
    }

    // A separator at index 0 is not enough, so \name counts as having no folder.
    bool16 HasFolder() const override { return fFile.GetString().LastIndexOfWChar(U'\\') > 0; }
    LXString GetName() const override { return fFile.GetFileName(); }
    LXString GetFolder(bool16) const override
    {
        return FileUtils::GetPathOnly(fFile, /*withLastSeparator=*/true);
    }

private:
    VDFile fFile;
};

class LastUsedFolders : public CLXUnknown<ILastUsedFolders> {
public:
    using CLXUnknown::CLXUnknown;

    void SetFolder(Purpose purpose, ClassID dialogClass, const LXString& folder) override
    {
        // Purpose and dialog class form the key together, so one dialog keeps a folder for each
        // purpose, and a later call replaces the earlier folder.
        fFolders[{purpose, dialogClass}] = folder;
    }

    LXString GetFolder(Purpose purpose, ClassID dialogClass) const override
    {
        const auto found = fFolders.find({purpose, dialogClass});
        return found == fFolders.end() ? kNullString : found->second;
    }

private:
    std::map<std::pair<Purpose, ClassID>, LXString> fFolders;
};

} // namespace

void standin::InstallFiles()
{
    DefineBoss(kPathPartsBoss).With<PathParts>();
    DefineBoss(kSessionBoss).With<LastUsedFolders>();
}

LXString FileUtils::GetPathOnly(const VDFile& file, bool16 withLastSeparator)
{
    const LXString path{file.GetString()};
    const int32 lastSeparator = path.LastIndexOfWChar(U'\\');
    return lastSeparator == kNotFound ? kNullString
                                      : path.Substring(0, lastSeparator + (withLastSeparator ? 1 : 0));
}

bool16 FileUtils::IsEqual(const VDFile& one, const VDFile& other)
{
    // Two spellings may name one file, which the file system settles. Passing an error code makes
    // a missing file answer false instead of throwing.
    std::error_code ignored;
    return one == other ||
           std::filesystem::equivalent(ToNativePath(one.GetString()), ToNativePath(other.GetString()), ignored);
}

bool corvane::zpk::AFile::Exists(const VDFile& file)
{
    return PathExists(file.GetString());
}

LXString FileTypeRegistry::GetCurrentFileExtension(FileType type)
{
    return type == kCompanionDocumentFile ? "vdst" : "vddc";
}
