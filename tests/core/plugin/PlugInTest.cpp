/*
 * Loads the plug-in library and checks its entry points: the resource file it names, binding to
 * the graphics library on Load and Unload, and the version it reports.
 */
#include "core/plugin/GizmotrayPlugIn.h"
#include "standin/graphics/GraphicsManager.h"
#include "standin/host/Session.h"
#include "standin/win32/System.h"
#include "standin/win32/files/FileSystem.h"
#include "tests/support/HostTest.h"

namespace fs = std::filesystem;

namespace {

// /proc/self/exe is the running program on Linux, so the library is expected in the same
// directory.
const fs::path kLibraryFile = fs::canonical("/proc/self/exe").replace_filename("libGizmotray.so");

using PlugInEntry = HostTest;

TEST_F(PlugInEntry, ResourceFileIsTheLibraryItself)
{
    const LoadedModule module{kLibraryFile};
    const VDFile file = module.Find<IPlugIn*()>("GetWidgetPlugIn")()->GetResourceFile();

    EXPECT_EQ(file.GetString(), ToWindowsPath(kLibraryFile));
    EXPECT_EQ(file.GetFileName(), "libGizmotray.so");
}

TEST_F(PlugInEntry, PathTooLongLeavesNoResourceFile)
{
    // The process ID keeps parallel runs apart. 255 is the usual limit for one file name on Linux,
    // so with its directory the path is longer still.
    std::string longestName = std::to_string(getpid());
    longestName.resize(255, 'x');
    const fs::path link = fs::temp_directory_path() / longestName;
    fs::create_symlink(kLibraryFile, link);
    const LoadedModule module{link};
    // The link can go at once, since the loaded module does not need it any more.
    fs::remove(link);

    EXPECT_TRUE(GetWidgetPlugIn()->GetResourceFile().IsEmpty());
}

TEST_F(PlugInEntry, BindsOnceAndTriesAgainAfterAFailure)
{
    IPlugIn* plugIn = GetWidgetPlugIn();
    // Starts from an unbound state, whatever was loaded before.
    plugIn->Unload();
    gGraphicsBinding = {.shouldFail = true};

    EXPECT_FALSE(plugIn->Load(Session()));
    EXPECT_FALSE(plugIn->Load(Session()));

    gGraphicsBinding.shouldFail = false;
    EXPECT_TRUE(plugIn->Load(nullptr));
    EXPECT_TRUE(plugIn->Load(Session()));
    EXPECT_TRUE(gGraphicsBinding.isBound);
    // Two failures and one success; the last Load finds the binding made and does not try again.
    EXPECT_EQ(gGraphicsBinding.attempts, 3);

    EXPECT_TRUE(plugIn->Unload());
    EXPECT_TRUE(plugIn->Unload());
    // The second Unload has nothing left to release.
    EXPECT_EQ(gGraphicsBinding.releases, 1);
}

TEST_F(PlugInEntry, HasTheVersionOfTheHost)
{
    EXPECT_EQ(GetGizmotrayMajorVersion(), kHostMajorVersion);
    EXPECT_EQ(GetGizmotrayMinorVersion(), kHostMinorVersion);
    EXPECT_EQ(GetGizmotrayDotVersion(), kHostDotVersion);
}

} // namespace
