#pragma once

#include "platform/host/Strings.h"
#include "platform/win32/System.h"
#include "standin/host/Host.h"

#include <filesystem>

namespace standin {

/// The running program, which is the module that a null handle names.
struct Process : HostState {
    WideString executable = "C:\\Program Files\\Verdanta\\Verdanta.exe";
};

/// A library in memory, loaded as Windows loads one: its DllMain is told at both ends.
class LoadedModule {
public:
    /// Fails when the file cannot be loaded.
    explicit LoadedModule(const std::filesystem::path& file);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule();

    /// An unmangled export; fails when there is none.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;
    void TellDllMain(DWORD reason);

    void* fHandle;
    WideString fPath;

    friend DWORD(::GetModuleFileNameW)(HMODULE module, WCHAR* buffer, DWORD size);
};

} // namespace standin
