// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The POSIX file layer's table of open files, which its handles index: what each open file holds
// beside its descriptor, for the calls on handles (FileApi.cpp, BlockSharing.cpp).

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <vector>

#include "os/FileApi.h"
#include "os/ReadAhead.h"
#include "os/posix/WriteBehind.h"

namespace os {

// One open file: its descriptor, its read-ahead and, once it is written to, the ring it writes
// behind through; their sizes never change, whatever is copied through them.
struct OpenFile {
    int fd = -1;
    ReadAhead readAhead;
    std::unique_ptr<WriteBehind> writeBehind;
    bool writeBack = false;  // the file is to be synced: see WriteBackAsWritten
    // Where a file opened for reading alone ended when it was opened, and where its reads have
    // come to since, while nothing else moved it; -1 once unknown.
    off_t endSeenAtOpen = -1;
    off_t readTo = 0;
    bool atEndSeenAtOpen = false;  // the last read came short there
    // What sharing blocks into the file has learnt (BlockSharing.h): the file system's answer
    // to the first call it refused, and the file's block size and volume once asked.
    bool sharingRefused = false;
    blksize_t blockSize = 0;
    dev_t device = 0;

    /// Where the next read or write lands, as the caller sees it: past what was written behind
    /// and short of what was read ahead. -1 with errno where the system cannot say.
    off_t Position() const;

    /// Once this returns 0, everything written is in the file; else the errno of the write that
    /// failed, which stays with the handle.
    int FinishWriting();

    /// Gives unread read-ahead back to the file, so that a write lands where the caller expects.
    /// Returns 0 or errno.
    int DropReadAhead();

    /// Notes that a read of the system asked for `asked` bytes returned `read`.
    void NoteRead(int read, int asked);

    /// Notes that the descriptor was moved otherwise than by reading: where it stands, and
    /// whether that is the end, are no longer known without asking.
    void Moved() {
        endSeenAtOpen = -1;
        atEndSeenAtOpen = false;
    }
};

// A handle is an index into the table; a closed handle's entry is taken by the next one opened.
// The table changes under a lock, and its entries stay where they are while others come and go.
class OpenFiles {
  public:
    /// The open file of `handle`; nullptr with the last error EBADF for none.
    static OpenFile* Find(File handle);
    /// A handle of `fd`, a file of `endSeenAtOpen` bytes at its start (see OpenFile), -1 for
    /// unknown.
    static File Add(int fd, off_t endSeenAtOpen = -1);
    static void Remove(File handle);

  private:
    static inline std::mutex mutex_;
    static inline std::vector<std::unique_ptr<OpenFile>> table_;
};

}  // namespace os
