#pragma once

#include "dialogs/files/WOpenFileDialogBase.h"
#include "dialogs/files/WSaveFileDialogBase.h"
#include "standin/host/Resources.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/win32/System.h"
#include "standin/win32/files/Com.h"
#include "standin/win32/files/FileDialog.h"
#include "standin/win32/files/FileSystem.h"
#include "tests/support/HostTest.h"

#include <fstream>

/// A test in a temporary folder of its own.
struct FileDialogTest : HostTest {
    ~FileDialogTest() override { std::filesystem::remove_all(root); }

    static std::filesystem::path NewTemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "gizmotray-XXXXXX";
        Require(mkdtemp(name.data()), "a temporary folder can be made");
        return name;
    }

    VDFile File(const std::string& name) const { return VDFile{ToWindowsPath(root / name)}; }

    VDFile NewFile(const std::string& name) const
    {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream{root / name};
        return File(name);
    }

    /// Plans what the user does in the next file dialog. It is cancelled if that leaves it open.
    void InDialog(std::function<void(FileDialog&)> acts)
    {
        user.Then([acts] {
            FileDialog& shown = ShownFileDialog();
            acts(shown);
            if (shown.IsOpen())
                shown.Cancel();
        });
    }

    static std::vector<LXString> Warnings() { return The<Alerts>().raised.TakeMessages(); }

    const std::filesystem::path root = NewTemporaryFolder();
    const VDFile folder{ToWindowsPath(root)};
};
