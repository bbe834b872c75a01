#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::AttributesOf;
using win32_testing::TestFolder;

namespace {

bool Write(os::ReplacementFile& file, const std::string& data) {
    return os::WriteFile(file.Handle(), data.data(), static_cast<int>(data.size()));
}

// The name of the one entry that is not `known`.
std::wstring OtherThan(const std::vector<std::wstring>& names, const std::wstring& known) {
    for (const std::wstring& name : names) {
        if (name != known) {
            return name;
        }
    }
    return {};
}

}  // namespace

TEST(ReplacementFile, WritesIntoAHiddenUnsharedFileBesideTheTargetUntilCommitted) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier", FILE_ATTRIBUTE_ARCHIVE);
    os::ReplacementFile output("quillect-");
    ASSERT_TRUE(output.Create(folder.path() + "\\out.mpg"));
    ASSERT_TRUE(Write(output, "joined"));

    const std::vector<std::wstring> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    const std::wstring temporary = OtherThan(names, L"out.mpg");
    EXPECT_TRUE(temporary.starts_with(L"quillect-")) << "tells what left it";
    EXPECT_TRUE(AttributesOf(folder.LongPath(temporary)) & FILE_ATTRIBUTE_HIDDEN);
    const HANDLE other = ::CreateFileW(folder.LongPath(temporary).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier");

    ASSERT_TRUE(output.Close());
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier") << "replaced before the commit";
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "joined");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
    EXPECT_EQ(AttributesOf(folder.LongPath(L"out.mpg")),
              static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
}

TEST(ReplacementFile, ANewTargetIsAPlainVisibleFile) {
    TestFolder folder;
    {
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create("new.mpg"));
        ASSERT_TRUE(Write(output, "joined"));
        ASSERT_TRUE(output.Close());
        ASSERT_TRUE(output.Commit());
    }
    EXPECT_EQ(folder.ReadFile(L"new.mpg"), "joined");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"new.mpg"});
    EXPECT_FALSE(AttributesOf(folder.LongPath(L"new.mpg")) & FILE_ATTRIBUTE_HIDDEN);
}

TEST(ReplacementFile, KeepsTheAttributesOfTheFileItReplaces) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    {
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create("out.mpg"));
        ASSERT_TRUE(output.Close());
        ASSERT_TRUE(output.Commit());
    }
    EXPECT_EQ(AttributesOf(folder.LongPath(L"out.mpg")),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "");
}

TEST(ReplacementFile, AnAbandonedReplacementLeavesNothingBehind) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier");
    {
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create("out.mpg"));
        ASSERT_TRUE(Write(output, "partial"));
    }
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
}

// Targets that could not be replaced once the whole join is written are refused at once.
TEST(ReplacementFile, RefusesTargetsItCouldNotReplaceAndLeavesThemAlone) {
    TestFolder folder;
    folder.MakeFolder(L"folder.mpg");
    folder.WriteFile(L"read-only.mpg", "kept", FILE_ATTRIBUTE_READONLY);
    folder.WriteFile(L"in-use.mpg", "kept");
    // Another program reads it and lets nobody delete it meanwhile, as most programs do.
    const HANDLE reader = ::CreateFileW(folder.LongPath(L"in-use.mpg").c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    struct Case {
        std::string target;
        DWORD error;
    };
    for (const Case& c :
         {Case{"folder.mpg", ERROR_ACCESS_DENIED}, Case{"read-only.mpg", ERROR_ACCESS_DENIED},
          Case{"in-use.mpg", ERROR_SHARING_VIOLATION}, Case{"NUL", ERROR_INVALID_NAME},
          Case{"missing\\out.mpg", ERROR_PATH_NOT_FOUND}}) {
        SCOPED_TRACE(c.target);
        os::ReplacementFile output("quillect-");
        EXPECT_FALSE(output.Create(c.target));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(c.error));
        EXPECT_FALSE(output.Commit());
    }
    ::CloseHandle(reader);
    EXPECT_EQ(folder.ReadFile(L"read-only.mpg"), "kept");
    EXPECT_EQ(folder.ReadFile(L"in-use.mpg"), "kept");
    EXPECT_EQ(folder.Names(),
              (std::vector<std::wstring>{L"folder.mpg", L"in-use.mpg", L"read-only.mpg"}));
}

// A temporary file that a writer which was ended left: hidden, of the temporary files' form,
// held by no one.
TEST(ReplacementFile, RemovesTheTemporaryFilesOfEndedWritersFromItsFolder) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier");
    folder.WriteFile(L"quillect-9dyhs08ehc", "written before its writer was ended",
                     FILE_ATTRIBUTE_HIDDEN);
    folder.WriteFile(L"quillect-0000000000", "", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    os::ReplacementFile output("quillect-");
    ASSERT_TRUE(output.Create("out.mpg"));
    const std::vector<std::wstring> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(OtherThan(names, L"out.mpg"), L"quillect-9dyhs08ehc");
    EXPECT_NE(OtherThan(names, L"out.mpg"), L"quillect-0000000000");
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier");
}

TEST(ReplacementFile, LeavesTheTemporaryFileOfALiveWriterAlone) {
    TestFolder folder;
    os::ReplacementFile live("quillect-");
    ASSERT_TRUE(live.Create("first.mpg"));
    ASSERT_TRUE(Write(live, "still being written"));
    ASSERT_TRUE(live.Close());  // closed, yet held until it is committed
    const std::vector<std::wstring> before = folder.Names();
    ASSERT_EQ(before.size(), 1u);
    {
        os::ReplacementFile next("quillect-");
        ASSERT_TRUE(next.Create("second.mpg"));
    }
    EXPECT_EQ(folder.Names(), before);
    ASSERT_TRUE(live.Commit());
    EXPECT_EQ(folder.ReadFile(L"first.mpg"), "still being written");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"first.mpg"});
}

// Only what has the temporary files' form in every respect is ever removed.
TEST(ReplacementFile, LeavesEverythingElseAloneWhateverItsName) {
    TestFolder folder;
    for (const wchar_t* name : {L"quillect-notes", L"quillect-9dyhs08ehc.part",
                                L"quillect-9dyhs08ehcx", L"quillect-9dyhs08eh-"}) {
        folder.WriteFile(name, "not a temporary file", FILE_ATTRIBUTE_HIDDEN);
    }
    folder.WriteFile(L"quillect-aaaaaaaaaa", "a visible file of the user's");
    folder.MakeFolder(L"quillect-bbbbbbbbbb", FILE_ATTRIBUTE_HIDDEN);
    const std::vector<std::wstring> before = folder.Names();
    {
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create("out.mpg"));
    }
    EXPECT_EQ(folder.Names(), before);
}
