#include <gtest/gtest.h>

#include <vector>

#include "FileHandles.h"

using win32_testing::CreateForWriting;
using win32_testing::noHandle;
using win32_testing::OpenForReading;
using win32_testing::TestFolder;

namespace {

// The sizes of the reads that take a file in requests of `request` bytes, the last one 0.
std::vector<int> ReadSizes(os::HANDLE file, int request) {
    std::vector<int> sizes;
    std::vector<char> buffer(static_cast<std::size_t>(request));
    int n = 0;
    do {
        n = os::ReadFile(file, buffer.data(), request);
        sizes.push_back(n);
    } while (n > 0);
    return sizes;
}

}  // namespace

TEST(FileApi, CreatesEmptiesAndOpensAsTheCreationRuleSays) {
    TestFolder folder;
    folder.WriteFile(L"old.mpg", "earlier content");

    os::HANDLE file = CreateForWriting("old.mpg");
    ASSERT_NE(file, noHandle);
    EXPECT_TRUE(os::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile(L"old.mpg"), "") << "CREATE_ALWAYS empties";

    EXPECT_EQ(CreateForWriting("old.mpg", CREATE_NEW), noHandle);
    EXPECT_EQ(os::GetLastError(), ERROR_FILE_EXISTS);

    file = CreateForWriting("new.mpg", CREATE_NEW);
    ASSERT_NE(file, noHandle);
    EXPECT_TRUE(os::WriteFile(file, "abc", 3));
    EXPECT_TRUE(os::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile(L"new.mpg"), "abc");

    struct Refusal {
        const char* name;
        DWORD error;
    };
    folder.MakeFolder(L"folder.mpg");
    for (const Refusal& r :
         {Refusal{"missing.mpg", ERROR_FILE_NOT_FOUND},
          Refusal{"missing\\x.mpg", ERROR_PATH_NOT_FOUND},
          Refusal{"folder.mpg", ERROR_ACCESS_DENIED}, Refusal{"", ERROR_PATH_NOT_FOUND}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(OpenForReading(r.name), noHandle);
        EXPECT_EQ(os::GetLastError(), static_cast<int>(r.error));
    }
}

TEST(FileApi, ReadsInRequestsUntilItReturnsZeroAtTheEnd) {
    TestFolder folder;
    struct Case {
        std::size_t size;
        std::vector<int> reads;
    };
    for (const Case& c : {Case{0, {0}}, Case{8192, {8192, 0}}, Case{8193, {8192, 1, 0}},
                          Case{20000, {8192, 8192, 3616, 0}}}) {
        SCOPED_TRACE(c.size);
        folder.WriteFile(L"clip.mpg", std::string(c.size, 'x'));
        const os::HANDLE file = OpenForReading("clip.mpg");
        ASSERT_NE(file, noHandle);
        EXPECT_EQ(ReadSizes(file, 8192), c.reads);
        EXPECT_TRUE(os::CloseHandle(file));
    }
}

TEST(FileApi, TheInvalidHandleAndMissingAccessFailWithoutEffect) {
    TestFolder folder;
    char buffer[16];
    EXPECT_EQ(os::ReadFile(noHandle, buffer, sizeof buffer), -1);
    EXPECT_EQ(os::GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(os::WriteFile(noHandle, "x", 1));
    EXPECT_EQ(os::GetLastError(), ERROR_INVALID_HANDLE);
    // The same value means the process itself to the system, which must not be "closed".
    EXPECT_FALSE(os::CloseHandle(noHandle));
    EXPECT_EQ(os::GetLastError(), ERROR_INVALID_HANDLE);

    folder.WriteFile(L"clip.mpg", "content");
    const os::HANDLE reader = OpenForReading("clip.mpg");
    ASSERT_NE(reader, noHandle);
    EXPECT_FALSE(os::WriteFile(reader, "x", 1));
    EXPECT_EQ(os::GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(os::WriteFile(reader, "", 0)) << "even writing nothing needs write access";
    EXPECT_TRUE(os::CloseHandle(reader));
    EXPECT_EQ(folder.ReadFile(L"clip.mpg"), "content");
}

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
        EXPECT_EQ(OpenForReading(name), noHandle);
        EXPECT_EQ(os::GetLastError(), ERROR_INVALID_NAME);
        EXPECT_EQ(CreateForWriting(name), noHandle);
        EXPECT_EQ(os::GetLastError(), ERROR_INVALID_NAME);
    }
    EXPECT_TRUE(folder.Names().empty());
    ::CloseHandle(pipe);
}

TEST(FileApi, FullPathsAreExpandedAgainstTheCurrentDirectory) {
    TestFolder folder;
    const std::string here = folder.path();
    const std::string parent = here.substr(0, here.rfind('\\'));
    struct Case {
        std::string name;
        std::string full;
    };
    for (const Case& c :
         {Case{"a.mpg", here + "\\a.mpg"}, Case{"sub\\..\\a.mpg", here + "\\a.mpg"},
          Case{"a/b.mpg", here + "\\a\\b.mpg"}, Case{"..\\out.mpg", parent + "\\out.mpg"},
          Case{"C:\\x\\y.mpg", "C:\\x\\y.mpg"}, Case{"clip.mpg.mpg", here + "\\clip.mpg.mpg"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(os::GetFullPathNameA(c.name), c.full);
    }
}

TEST(FileApi, MovesReplaceOnlyWhenAskedAndDeletesReportWhy) {
    TestFolder folder;
    folder.WriteFile(L"a.mpg", "a");
    folder.WriteFile(L"b.mpg", "b");
    EXPECT_FALSE(os::MoveFileExA("a.mpg", "b.mpg", 0));
    EXPECT_EQ(os::GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(folder.ReadFile(L"b.mpg"), "b");
    EXPECT_TRUE(os::MoveFileExA("a.mpg", "b.mpg", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(folder.ReadFile(L"b.mpg"), "a");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"b.mpg"});

    EXPECT_TRUE(os::DeleteFileA("b.mpg"));
    EXPECT_FALSE(os::DeleteFileA("b.mpg"));
    EXPECT_EQ(os::GetLastError(), ERROR_FILE_NOT_FOUND);
}
