#pragma once

#include "platform/host/FileUtils.h"

/// Asks the user for files to open.
class IOpenFileDialog : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IOpenFileDialog");

    /// Answers whether files were chosen, and appends them to the list. The initial file gives the folder to
    /// show and the name to propose. Each pointer may be null.
    virtual bool16 DoDialog(const VDFile* initialFile, SysFileList& files, bool16 allowSeveral = false,
                            const LXString* title = nullptr, const LXString* prompt = nullptr) = 0;
    /// Adds an extension, without its dot, to the filter of that name, which may be new.
    virtual void AddExtension(const LXString* filterName, const LXString* extension) = 0;
    /// Puts the filter for all files first.
    virtual void AppendAllFilesToFilterList() = 0;
    virtual void SetAdditionalFOSFlags(uint32 flags) = 0;
    virtual void SetDefaultExtension(const LXString& extension) = 0;
    virtual void SetDefaultFilter(const LXString& filterName) = 0;
};

/// Asks the user for a file to write, and for its type.
class ISaveFileDialog : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISaveFileDialog");

    /// Answers whether a file was chosen. The type index counts from 0: it preselects a type, and receives the
    /// user's. With ignoreFolder the dialog starts in the folder last used, not in the default file's. Each
    /// pointer but the result's may be null.
    virtual bool16 DoDialog(const VDFile* defaultFile, VDFile* result, int32* typeIndex = nullptr,
                            bool16 ignoreFolder = false, bool16 subclassOption = false,
                            const LXString* title = nullptr) = 0;
    /// The extension is without its dot.
    virtual void AddFileTypeInfo(const LXString& typeName, const LXString& extension) = 0;
    virtual void SetAdditionalFOSFlags(uint32 flags) = 0;
};

/// The session's memory of the folder in which each class of file dialog was last confirmed.
class ILastUsedFolders : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16316};

    enum Purpose { kOpening, kSaving };

    virtual void SetFolder(Purpose purpose, ClassID dialogClass, const LXString& folder) = 0;
    /// Empty when there is none.
    virtual LXString GetFolder(Purpose purpose, ClassID dialogClass) const = 0;
};
