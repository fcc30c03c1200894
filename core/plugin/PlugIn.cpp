#include "core/plugin/PlugIn.h"

#include "platform/win32/System.h"

namespace {

WBaseResourceAccess::ResourceFileInfo gResourceFileInfo;

/// Empty when the path cannot be read whole: a path cut short would name another file.
VDFile FileOfModule(HMODULE module)
{
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);

    VDFile file;
    if (length > 0 && length < MAX_PATH)
        file.SetTString(path);
    return file;
}

} // namespace

WResourceAccess::~WResourceAccess() = default;

VDFile PlugIn::GetResourceFile() const
{
    const WResourceAccess access{gResourceFileInfo};
    return *access.GetResourceFile();
}

/// The system's loader calls this before anything else in the library.
extern "C" GIZMOTRAY_EXPORT BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        gResourceFileInfo = {.file = FileOfModule(module)};
    return TRUE;
}
