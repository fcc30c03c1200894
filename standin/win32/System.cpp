/*
 * Loads shared libraries in the role of Windows modules, and answers the system calls for module
 * paths and time. The address of a LoadedModule is its module handle: DllMain receives it, and
 * GetModuleFileNameW turns it back into the object to read its path.
 */
#include "standin/win32/System.h"

#include "standin/host/Clock.h"
#include "standin/win32/files/FileSystem.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>

namespace standin {

namespace {

/// A look-up also finds the symbols of the libraries that this one needs.
bool IsDefinedBy(void* handle, void* symbol)
{
    void* own = nullptr;
    void* definer = nullptr;
    Dl_info info;
    // Compares the link map of the library with that of the symbol's definer. Without this, a
    // library that has no DllMain would run the one of a dependency.
    return dlinfo(handle, RTLD_DI_LINKMAP, &own) == 0 && dladdr1(symbol, &info, &definer, RTLD_DL_LINKMAP) &&
           definer == own;
}

} // namespace

LoadedModule::LoadedModule(const std::filesystem::path& file)
    : fHandle(dlopen(file.c_str(), RTLD_NOW)), fPath(ToWindowsPath(file))
{
    if (!fHandle)
        Fail(dlerror());
    TellDllMain(DLL_PROCESS_ATTACH);
}

LoadedModule::~LoadedModule()
{
    // DllMain has to run while its code is still loaded, so this comes before dlclose.
    TellDllMain(DLL_PROCESS_DETACH);
    dlclose(fHandle);
}

void* LoadedModule::FindSymbol(const char* name) const
{
    void* symbol = dlsym(fHandle, name);
    if (!symbol)
        Fail(dlerror());
    return symbol;
}

void LoadedModule::TellDllMain(DWORD reason)
{
    if (void* entry = dlsym(fHandle, "DllMain"); entry && IsDefinedBy(fHandle, entry))
        reinterpret_cast<BOOL (*)(HINSTANCE, DWORD, LPVOID)>(entry)(reinterpret_cast<HINSTANCE>(this), reason,
                                                                    nullptr);
}

} // namespace standin

DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size)
{
    if (size == 0)
        return 0;

    const std::u16string_view path = module ? reinterpret_cast<standin::LoadedModule*>(module)->fPath.Units()
                                            : standin::The<standin::Process>().executable.Units();
    const std::size_t copied = path.copy(buffer, size - 1);
    buffer[copied] = 0;
    // A cut path answers the full size: with size 4, a path of 5 units is cut to 3 and answers 4,
    // while one of 3 units fits and answers 3.
    return copied < path.size() ? size : copied;
}

DWORD GetTickCount()
{
    return standin::The<standin::Clock>().Now();
}

UINT GetDoubleClickTime()
{
    return 500;
}
