// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sharing is the system's: every open, by any program, is checked against every other. How the
// program's own opens meet each other holds on every system; here, how they meet other programs'.
#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"
#include "os/win32/UniqueHandle.h"

using win32_testing::TestFolder;

namespace {

// Opens one file twice, by the layer and by direct system calls standing in for another program,
// and checks whether the second open gets in while the first is held. Each open is described by
// its access, sharing and creation values, and a table pairs them with the expected outcome. Two
// opens are compatible only if each one's sharing admits the access the other asks for, so a
// refusal can come from either side. After both are closed, the second open is tried again and
// must succeed.
struct Open {
    DWORD access;
    DWORD share;
    DWORD creation;
};

// The opens the join makes, and those another program might hold.
constexpr Open joinOutput{GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS};
// Admits other readers but no writer, whatever that writer is willing to share.
constexpr Open joinInput{GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
constexpr Open writerSharingAll{GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING};
// This writer admits the join's reading, so the refusal comes from the join's side: its input does
// not share writing.
constexpr Open writerSharingRead{GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING};
constexpr Open readerSharingNothing{GENERIC_READ, 0, OPEN_EXISTING};
// It shares everything, so only the sharing of the open already held can turn it away.
constexpr Open readerSharingAll{
    GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING};

enum class By { layer, anotherProgram };

// An open by the layer or by another program; either way a handle to close, or none.
class Opened {
  public:
    Opened(By by, const TestFolder& folder, const Open& open) : by_(by) {
        if (by == By::layer) {
            layer_ =
                os::FileHandle(os::CreateFileA("clip.mpg", open.access, open.share, nullptr,
                                               open.creation, FILE_ATTRIBUTE_NORMAL, os::NoFile));
        } else {
            direct_ = os::win32::UniqueHandle(
                ::CreateFileW(folder.LongPath(L"clip.mpg").c_str(), open.access, open.share,
                              nullptr, open.creation, FILE_ATTRIBUTE_NORMAL, nullptr));
        }
        // Read straight after the open, before another system call can overwrite it. It has
        // meaning only when the open failed, since a successful one may leave a value here too.
        error_ = ::GetLastError();
    }

    // Just one of the two handles is ever filled, so the side that made the open decides which one
    // to ask.
    bool IsOpen() const { return by_ == By::layer ? layer_.Valid() : direct_.Valid(); }
    DWORD Error() const { return error_; }

  private:
    By by_;
    os::FileHandle layer_;
    os::win32::UniqueHandle direct_;
    DWORD error_ = 0;
};

// The held open comes first and stays open while the second is tried; the order matters because
// the first must succeed on a free file.
struct Case {
    const char* what;
    Open held;
    By heldBy;
    Open second;
    By secondBy;
    bool secondSucceeds;
};

}  // namespace

TEST(Sharing, AnotherProgramsOpenAndTheProgramsMeetAsTheirSharingSays) {
    const Case cases[] = {
        {"output held, another program reads it sharing everything", joinOutput, By::layer,
         readerSharingAll, By::anotherProgram, false},
        {"input held, another program's reader", joinInput, By::layer, readerSharingAll,
         By::anotherProgram, true},
        {"input held, another program's writer", joinInput, By::layer, writerSharingAll,
         By::anotherProgram, false},
        {"another program writes, the join reads", writerSharingAll, By::anotherProgram, joinInput,
         By::layer, false},
        {"another program writes sharing reading, the join reads", writerSharingRead,
         By::anotherProgram, joinInput, By::layer, false},
        {"another program reads alone, the join reads", readerSharingNothing, By::anotherProgram,
         joinInput, By::layer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        folder.WriteFile(L"clip.mpg", "content");
        // CREATE_ALWAYS empties the existing file, so when the join's output is held the file is
        // already empty before the refused open comes.
        const std::string content = c.held.creation == CREATE_ALWAYS ? "" : "content";
        {
            // Both handles close at the end of this block, which the reading of the file and the
            // last open below depend on.
            const Opened held(c.heldBy, folder, c.held);
            ASSERT_TRUE(held.IsOpen());
            const Opened second(c.secondBy, folder, c.second);
            EXPECT_EQ(second.IsOpen(), c.secondSucceeds);
            if (!c.secondSucceeds) {
                EXPECT_EQ(second.Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
            }
        }
        if (!c.secondSucceeds) {
            EXPECT_EQ(folder.ReadFile(L"clip.mpg"), content) << "a refused open changed it";
        }
        // The same open on the now free file must work, which shows that the held open alone
        // caused the refusal.
        const Opened afterwards(c.secondBy, folder, c.second);
        EXPECT_TRUE(afterwards.IsOpen()) << "still refused once the first open is closed";
    }
}
