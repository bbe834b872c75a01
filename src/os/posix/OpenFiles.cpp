// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/OpenFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/LastError.h"

namespace os {

// Reconciles the descriptor's offset with what the caller has read or written, and keeps the table
// that handles index. With the offset at 4096 and 1000 bytes unread, the caller stands at 3096.
// Reads call FinishWriting first and writes DropReadAhead, so the two buffers never overlap.
off_t OpenFile::Position() const {
    if (writeBehind) {
        return writeBehind->Position();  // the worker moves the descriptor's own meanwhile
    }
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    return position < 0 ? position : position - readAhead.Unread();
}

int OpenFile::FinishWriting() {
    if (!writeBehind) {
        return 0;
    }
    if (const int error = writeBehind->Finish()) {
        return error;
    }
    // Dropped only on success: after a failure it stays, to report the error again.
    writeBehind.reset();
    return 0;
}

int OpenFile::DropReadAhead() {
    const int unread = readAhead.TakeBack();
    if (unread == 0) {
        return 0;
    }
    Moved();
    return ::lseek(fd, -unread, SEEK_CUR) < 0 ? errno : 0;
}

void OpenFile::NoteRead(int read, int asked) {
    if (endSeenAtOpen < 0 || read <= 0) {
        return;
    }
    readTo += read;
    // For a 100-byte file, a read of 4096 that returns 100 brings readTo to 100 and sets this.
    atEndSeenAtOpen = read < asked && readTo == endSeenAtOpen;
}

OpenFile* OpenFiles::Find(File handle) {
    const auto index = static_cast<std::intptr_t>(handle);
    const std::lock_guard lock(mutex_);
    if (index < 0 || static_cast<size_t>(index) >= table_.size() || !table_[index]) {
        SetLastError(EBADF);
        return nullptr;
    }
    // Used after the lock is released: the table may grow, but the pointee stays put until Remove.
    return table_[index].get();
}

File OpenFiles::Add(int fd, off_t endSeenAtOpen) {
    auto file = std::make_unique<OpenFile>();
    file->fd = fd;
    file->endSeenAtOpen = endSeenAtOpen;
    const std::lock_guard lock(mutex_);
    auto slot = std::find(table_.begin(), table_.end(), nullptr);
    if (slot != table_.end()) {
        *slot = std::move(file);
        return static_cast<File>(slot - table_.begin());
    }
    table_.push_back(std::move(file));
    return static_cast<File>(table_.size() - 1);
}

void OpenFiles::Remove(File handle) {
    // Declared before the lock, hence destroyed after it.
    std::unique_ptr<OpenFile> removed;  // let go of once the lock is
    const std::lock_guard lock(mutex_);
    removed = std::move(table_[static_cast<std::intptr_t>(handle)]);
}

}  // namespace os
