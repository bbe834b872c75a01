// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows file layer alone does: the names the system reads as devices and pipes, and
// full paths resolved as the system resolves them.
#include <gtest/gtest.h>

#include <string>

#include "OsLayer.h"
#include "support/FileRequests.h"
#include "TestFolder.h"

using testing_support::createForWriting;
using testing_support::openForReading;
using win32_testing::TestFolder;

// A device may act on being opened (a printer port, the console) and a pipe blocks its reader:
// names the system reads as devices are refused before anything is opened or created.
TEST(FileApi, NamesOfDevicesAndPipesAreRefusedAndNothingIsCreated) {
    TestFolder folder;
    const std::wstring pipeName =
        L"\\\\.\\pipe\\quillect-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE pipe = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1,
                                           4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& name :
         {std::string("NUL"), std::string("nul"), std::string("CON"), std::string("AUX"),
          std::string("PRN"), std::string("COM1"), std::string("LPT1"), std::string("CONIN$"),
          folder.path() + "\\NUL", win32_testing::Utf8(pipeName), std::string("\\\\.\\C:")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(openForReading(name), os::NoFile);
        EXPECT_EQ(os::GetLastError(), ERROR_INVALID_NAME);
        EXPECT_EQ(createForWriting(name), os::NoFile);
        EXPECT_EQ(os::GetLastError(), ERROR_INVALID_NAME);
    }
    EXPECT_TRUE(folder.Names().empty());
    ::CloseHandle(pipe);
}

TEST(FileApi, FullPathsAreResolvedAsTheSystemResolvesThem) {
    TestFolder folder;
    const std::string here = folder.path();
    const std::string parent = here.substr(0, here.rfind('\\'));
    struct Case {
        std::string name;
        std::string full;
    };
    for (const Case& c :
         {Case{"sub\\..\\a.mpg", here + "\\a.mpg"}, Case{".\\a.mpg", here + "\\a.mpg"},
          Case{"..\\out.mpg", parent + "\\out.mpg"}, Case{"C:\\x\\y.mpg", "C:\\x\\y.mpg"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(os::GetFullPathNameA(c.name), c.full);
    }
}
