#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"
#include "os/win32/FileCalls.h"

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

// Another program cannot open the temporary file while it is written, whatever it shares.
TEST(ReplacementFile, TheTemporaryFileIsOpenToNoOtherProgram) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier");
    os::ReplacementFile output("quillect-");
    ASSERT_TRUE(output.Create(folder.path() + "\\out.mpg"));
    ASSERT_TRUE(Write(output, "joined"));
    const std::wstring temporary = OtherThan(folder.Names(), L"out.mpg");
    ASSERT_FALSE(temporary.empty());
    const HANDLE other = ::CreateFileW(folder.LongPath(temporary).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST(ReplacementFile, KeepsTheAttributesOfTheFileItReplaces) {
    for (const DWORD attributes :
         {DWORD{FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE}}) {
        SCOPED_TRACE(attributes);
        TestFolder folder;
        folder.WriteFile(L"out.mpg", "earlier", attributes);
        {
            os::ReplacementFile output("quillect-");
            ASSERT_TRUE(output.Create("out.mpg"));
            ASSERT_TRUE(Write(output, "joined"));
            ASSERT_TRUE(output.Close());
            ASSERT_TRUE(output.Commit());
        }
        EXPECT_EQ(AttributesOf(folder.LongPath(L"out.mpg")), attributes);
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), "joined");
        EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
    }
}

// A file that is read-only, or that another program holds and lets nobody delete, as most
// programs do, could not be replaced once the whole join is written: it is refused at once.
TEST(ReplacementFile, RefusesTargetsThatAreReadOnlyOrHeldAndLeavesThemAlone) {
    TestFolder folder;
    folder.WriteFile(L"read-only.mpg", "kept", FILE_ATTRIBUTE_READONLY);
    folder.WriteFile(L"in-use.mpg", "kept");
    const HANDLE reader = ::CreateFileW(folder.LongPath(L"in-use.mpg").c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    struct Case {
        std::string target;
        DWORD error;
    };
    for (const Case& c : {Case{"read-only.mpg", ERROR_ACCESS_DENIED},
                          Case{"in-use.mpg", ERROR_SHARING_VIOLATION}}) {
        SCOPED_TRACE(c.target);
        os::ReplacementFile output("quillect-");
        EXPECT_FALSE(output.Create(c.target));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(c.error));
        EXPECT_FALSE(output.Commit());
    }
    ::CloseHandle(reader);
    EXPECT_EQ(folder.ReadFile(L"read-only.mpg"), "kept");
    EXPECT_EQ(folder.ReadFile(L"in-use.mpg"), "kept");
    EXPECT_EQ(folder.Names(), (std::vector<std::wstring>{L"in-use.mpg", L"read-only.mpg"}));
}

// The hidden attribute marks a temporary file that a writer which was ended left, whatever other
// attributes it has.
TEST(ReplacementFile, TakesAnAbandonedTemporaryFileWhateverItsOtherAttributes) {
    TestFolder folder;
    folder.WriteFile(L"quillect-0000000000", "", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    os::ReplacementFile output("quillect-");
    ASSERT_TRUE(output.Create("out.mpg"));
    const std::vector<std::wstring> names = folder.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(names[0], L"quillect-0000000000");
}

namespace {

// While it lives, the system refuses, as some servers and drives do, to apply `refused` to an
// open file through its handle.
class RefusedThroughHandle {
  public:
    explicit RefusedThroughHandle(FILE_INFO_BY_HANDLE_CLASS refused) {
        os::win32::FileCallsInForce().setFileInformationByHandle =
            [refused](HANDLE file, FILE_INFO_BY_HANDLE_CLASS what, LPVOID information,
                      DWORD size) -> BOOL {
            if (what == refused) {
                ::SetLastError(ERROR_NOT_SUPPORTED);
                return FALSE;
            }
            return ::SetFileInformationByHandle(file, what, information, size);
        };
    }

  private:
    os::win32::ScopedFileCalls restore_;
};

}  // namespace

// Where an open file cannot be renamed or given its attributes through its handle, it is by its
// name: the result replaces the target, shows as it did, and nothing else is left.
TEST(ReplacementFile, WhereAnOpenFileCannotBeRenamedOrChangedItIsByName) {
    for (const FILE_INFO_BY_HANDLE_CLASS refused : {FileRenameInfo, FileBasicInfo}) {
        SCOPED_TRACE(refused == FileRenameInfo ? "rename" : "attributes");
        TestFolder folder;
        folder.WriteFile(L"out.mpg", "earlier", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM);
        const RefusedThroughHandle refusal(refused);
        for (const char* target : {"out.mpg", "new.mpg"}) {
            os::ReplacementFile output("quillect-");
            ASSERT_TRUE(output.Create(target));
            ASSERT_TRUE(Write(output, "joined"));
            ASSERT_TRUE(output.Close());
            ASSERT_TRUE(output.Commit());
        }
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), "joined");
        EXPECT_EQ(folder.ReadFile(L"new.mpg"), "joined");
        EXPECT_EQ(AttributesOf(folder.LongPath(L"out.mpg")),
                  DWORD{FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM});
        EXPECT_EQ(AttributesOf(folder.LongPath(L"new.mpg")), DWORD{FILE_ATTRIBUTE_ARCHIVE});
        EXPECT_EQ(folder.Names(), (std::vector<std::wstring>{L"new.mpg", L"out.mpg"}));
    }
}

// A target that another program took meanwhile cannot be replaced by either rename: the target
// stays as it was, and the temporary file goes.
TEST(ReplacementFile, ATargetThatCannotBeReplacedAtTheCommitStaysAsItWas) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier");
    os::ReplacementFile output("quillect-");
    ASSERT_TRUE(output.Create("out.mpg"));
    ASSERT_TRUE(Write(output, "joined"));
    ASSERT_TRUE(output.Close());
    const HANDLE reader = ::CreateFileW(folder.LongPath(L"out.mpg").c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(output.Commit());
    ::CloseHandle(reader);
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
}

// Where a file cannot be removed through its handle, an abandoned replacement's temporary file
// goes by its name once closed.
TEST(ReplacementFile, AnAbandonedReplacementGoesByNameWhereItsHandleCannotRemoveIt) {
    TestFolder folder;
    folder.WriteFile(L"out.mpg", "earlier");
    const RefusedThroughHandle refusal(FileDispositionInfo);
    {
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create("out.mpg"));
        ASSERT_TRUE(Write(output, "never committed"));
    }
    EXPECT_EQ(folder.ReadFile(L"out.mpg"), "earlier");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
}
