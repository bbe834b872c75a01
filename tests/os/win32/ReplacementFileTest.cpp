// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

namespace {

// While it lives, records the flushes and the moves of names that succeed, as they come:
// "flush", "rename" (of the open file), "move" (by name) or "move written through".
class SyncRecorder {
  public:
    SyncRecorder() {
        auto& calls = os::win32::FileCallsInForce();
        calls.flushFileBuffers = [this](HANDLE file) {
            return note("flush", ::FlushFileBuffers(file));
        };
        calls.setFileInformationByHandle = [this, set = calls.setFileInformationByHandle](
                                               HANDLE file, FILE_INFO_BY_HANDLE_CLASS what,
                                               LPVOID information, DWORD size) -> BOOL {
            const BOOL done = set(file, what, information, size);
            return what == FileRenameInfo ? note("rename", done) : done;
        };
        calls.moveFileEx = [this](LPCWSTR from, LPCWSTR to, DWORD flags) {
            return note(flags & MOVEFILE_WRITE_THROUGH ? "move written through" : "move",
                        ::MoveFileExW(from, to, flags));
        };
    }

    std::vector<std::string> order;

  private:
    BOOL note(const char* what, BOOL done) {
        if (done) {
            order.emplace_back(what);
        }
        return done;
    }

    os::win32::ScopedFileCalls restore_;
};

}  // namespace

// Over an earlier file the new file's data is flushed before the name moves, and the move is
// written through; under a new name nothing is, as the system's own copy writes a file.
TEST(ReplacementFile, OverAnEarlierFileTheDataIsFlushedBeforeTheNameMovesAndTheMoveAfter) {
    struct Case {
        const char* target;
        bool renameRefused;  // as some servers and drives refuse it for an open file
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"out.mpg", false, {"flush", "rename", "flush"}},
        {"new.mpg", false, {"rename"}},
        {"out.mpg", true, {"flush", "move written through"}},
        {"new.mpg", true, {"move"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.renameRefused ? ", renamed by name" : ""));
        TestFolder folder;
        folder.WriteFile(L"out.mpg", "earlier");
        std::optional<RefusedThroughHandle> refusal;
        if (c.renameRefused) {
            refusal.emplace(FileRenameInfo);
        }
        SyncRecorder calls;
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create(c.target));
        ASSERT_TRUE(Write(output, "joined"));
        ASSERT_TRUE(output.Close());
        ASSERT_TRUE(output.Commit());
        EXPECT_EQ(calls.order, c.order);
        const std::string target = c.target;
        EXPECT_EQ(folder.ReadFile(std::wstring(target.begin(), target.end())), "joined");
    }
}

// Some network file systems and drivers answer a flush they cannot make as an invalid or
// unsupported request; what fails for real (a disk full, a share gone) fails the commit, which
// leaves the earlier file where the name has not moved yet, and nothing else.
TEST(ReplacementFile, AFlushTheFileSystemCannotMakeStopsNothingAndOneThatFailsStopsIt) {
    struct Case {
        const char* what;
        int refusedFlush;  // the first, before the rename, or the second, after it
        DWORD refusal;
        bool commits;
        const char* left;  // under the target's name
    };
    const Case cases[] = {
        {"invalid function", 1, ERROR_INVALID_FUNCTION, true, "joined"},
        {"not supported", 1, ERROR_NOT_SUPPORTED, true, "joined"},
        {"disk full", 1, ERROR_DISK_FULL, false, "earlier"},
        {"share gone", 1, ERROR_NETNAME_DELETED, false, "earlier"},
        {"after the rename: not supported", 2, ERROR_NOT_SUPPORTED, true, "joined"},
        {"after the rename: share gone", 2, ERROR_NETNAME_DELETED, false, "joined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        folder.WriteFile(L"out.mpg", "earlier");
        {
            const os::win32::ScopedFileCalls restore;
            int flushes = 0;
            os::win32::FileCallsInForce().flushFileBuffers = [&](HANDLE file) -> BOOL {
                if (++flushes == c.refusedFlush) {
                    ::SetLastError(c.refusal);
                    return FALSE;
                }
                return ::FlushFileBuffers(file);
            };
            os::ReplacementFile output("quillect-");
            ASSERT_TRUE(output.Create("out.mpg"));
            ASSERT_TRUE(Write(output, "joined"));
            ASSERT_TRUE(output.Close());
            EXPECT_EQ(output.Commit(), c.commits);
            if (!c.commits) {
                EXPECT_EQ(os::GetLastError(), static_cast<int>(c.refusal));
            }
        }
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), c.left);
        EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"out.mpg"});
    }
}
