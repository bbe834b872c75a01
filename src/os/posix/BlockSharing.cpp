// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/BlockSharing.h"

// The file system is asked only where it could share: whole blocks at block boundaries of both
// files on one volume. Whatever else it refuses (ext4, tmpfs, FUSE and most network file systems
// share nothing) it refuses once for each file written, and the file is copied from then on.

#include <sys/stat.h>
#include <unistd.h>

#include "os/posix/BlockClone.h"
#include "os/posix/OpenFiles.h"

namespace os {

namespace {

// The block size and volume of the file written to, asked once for each handle. Every file
// system that shares blocks tells a multiple of its block size as the size to write in.
bool LearnBlocks(OpenFile& to) {
    if (to.blockSize > 0) {
        return true;
    }
    struct stat written{};
    if (::fstat(to.fd, &written) != 0 || written.st_blksize <= 0) {
        return false;
    }
    to.blockSize = written.st_blksize;
    to.device = written.st_dev;
    return true;
}

// How many bytes of `from`, from its position on, fill whole blocks on `to`'s volume; `start`
// is that position. The size is looked at first: most small files end there, without a look
// at their position, and a file smaller than a block when it was opened without a call of the
// system (should it have grown since, it is copied).
off_t WholeBlocksFrom(const OpenFile& from, const OpenFile& to, off_t& start) {
    if (from.endSeenAtOpen >= 0 && from.endSeenAtOpen < to.blockSize) {
        return 0;
    }
    struct stat read{};
    if (::fstat(from.fd, &read) != 0 || !S_ISREG(read.st_mode) || read.st_dev != to.device ||
        read.st_size < to.blockSize) {
        return 0;
    }
    start = from.Position();
    if (start < 0 || start % to.blockSize != 0 || read.st_size <= start) {
        return 0;
    }
    return (read.st_size - start) / to.blockSize * to.blockSize;
}

off_t SizeOf(int fd) {
    struct stat file{};
    return ::fstat(fd, &file) == 0 ? file.st_size : -1;
}

// A clone that failed part-way may have grown the file already (XFS grows it extent by extent):
// it is cut back to `size`, so that the copy finds it as it was. Where it cannot be, the copy
// writes over the part that was shared all the same.
bool CutBack(int fd, off_t size) {
    return size < 0 || SizeOf(fd) <= size || ::ftruncate(fd, size) == 0;
}

}  // namespace

std::int64_t ShareBlocks(File fromHandle, File toHandle) {
    OpenFile* from = OpenFiles::Find(fromHandle);
    OpenFile* to = OpenFiles::Find(toHandle);
    if (from == nullptr || to == nullptr || to->sharingRefused || !LearnBlocks(*to)) {
        return 0;
    }
    const off_t at = to->Position();
    if (at < 0 || at % to->blockSize != 0) {
        return 0;
    }
    off_t start = 0;
    const off_t count = WholeBlocksFrom(*from, *to, start);
    if (count == 0 || to->FinishWriting() != 0 || from->DropReadAhead() != 0) {
        return 0;
    }
    const off_t sizeBefore = SizeOf(to->fd);
    if (CloneBlocks(from->fd, start, to->fd, at, count) != 0) {
        to->sharingRefused = true;
        CutBack(to->fd, sizeBefore);
        return 0;
    }
    // The reading and the writing go on where the clone ended.
    ::lseek(to->fd, at + count, SEEK_SET);
    ::lseek(from->fd, start + count, SEEK_SET);
    from->Moved();
    return count;
}

}  // namespace os
