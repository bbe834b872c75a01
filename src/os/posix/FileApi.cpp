// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileApi.h"

// On POSIX, sharing is enforced with flock() locks, which conflict between open file descriptions
// even within one process: a handle opened without sharing takes an exclusive lock, one opened for
// reading with read sharing a shared lock. Other programs see the locks only if they take them.
// The last error is the errno of the failed call.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <vector>

#include "os/CurrentDirectory.h"
#include "os/ReadAhead.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/PathAt.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"
#include "os/posix/WriteBehind.h"

namespace os {

namespace {

bool Fail(int code) {
    SetLastError(code);
    return false;
}

// One open file: its descriptor, its read-ahead and, once it is written to, the ring it writes
// behind through; their sizes never change, whatever is copied through them.
struct OpenFile {
    int fd = -1;
    ReadAhead readAhead;
    std::unique_ptr<WriteBehind> writeBehind;
    bool writeBack = false;  // the file is to be synced: see WriteBackAsWritten
};

// A handle is an index into the table; a closed handle's entry is taken by the next one opened.
// The table changes under a lock, and its entries stay where they are while others come and go.
class OpenFiles {
  public:
    static OpenFile* Find(File handle) {
        const auto index = static_cast<std::intptr_t>(handle);
        const std::lock_guard lock(mutex_);
        if (index < 0 || static_cast<size_t>(index) >= table_.size() || !table_[index]) {
            SetLastError(EBADF);
            return nullptr;
        }
        return table_[index].get();
    }
    static File Add(int fd) {
        auto file = std::make_unique<OpenFile>();
        file->fd = fd;
        const std::lock_guard lock(mutex_);
        auto slot = std::find(table_.begin(), table_.end(), nullptr);
        if (slot != table_.end()) {
            *slot = std::move(file);
            return static_cast<File>(slot - table_.begin());
        }
        table_.push_back(std::move(file));
        return static_cast<File>(table_.size() - 1);
    }
    static void Remove(File handle) {
        std::unique_ptr<OpenFile> removed;  // let go of once the lock is
        const std::lock_guard lock(mutex_);
        removed = std::move(table_[static_cast<std::intptr_t>(handle)]);
    }

  private:
    static inline std::mutex mutex_;
    static inline std::vector<std::unique_ptr<OpenFile>> table_;
};

ssize_t ReadRetrying(int fd, char* buffer, size_t count) {
    ssize_t n;
    do {
        n = SyscallsInForce().read(fd, buffer, count);
    } while (n < 0 && errno == EINTR);
    return n;
}

// Once this returns 0, everything written is in the file; else the errno of the write that
// failed, which stays with the handle.
int FinishWriting(OpenFile& file) {
    if (!file.writeBehind) {
        return 0;
    }
    if (const int error = file.writeBehind->Finish()) {
        return error;
    }
    file.writeBehind.reset();
    return 0;
}

// Gives unread read-ahead back to the file, so that a write lands where the caller expects.
int DropReadAhead(OpenFile& file) {
    const int unread = file.readAhead.TakeBack();
    return unread > 0 && ::lseek(file.fd, -unread, SEEK_CUR) < 0 ? errno : 0;
}

int OpenFlags(std::uint32_t access, std::uint32_t creation) {
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const bool reading = access & GENERIC_READ;
    const bool writing = access & GENERIC_WRITE;
    flags |= reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
    if (creation == CREATE_NEW) {
        flags |= O_CREAT | O_EXCL;
    } else if (creation == CREATE_ALWAYS) {
        flags |= O_CREAT;  // emptied only once the lock is held
    }
    return flags;
}

// Only regular files are opened: a device may act on being opened and a FIFO blocks reads.
int ErrorForFileType(mode_t mode) {
    if (S_ISREG(mode)) {
        return 0;
    }
    return S_ISDIR(mode) ? EISDIR : ENOTSUP;
}

int LockFor(std::uint32_t access, std::uint32_t share) {
    if (share & FILE_SHARE_WRITE) {
        return 0;
    }
    const bool exclusive = share == 0 || (access & GENERIC_WRITE);
    return exclusive ? LOCK_EX : LOCK_SH;
}

// Makes an open descriptor fit for a handle: a regular file, locked as the sharing asks, its
// reads and writes blocking. Returns 0 or the reason it is not.
int TakeOver(int fd, std::uint32_t access, std::uint32_t share) {
    struct stat opened{};
    if (::fstat(fd, &opened) != 0) {
        return errno;
    }
    if (const int typeError = ErrorForFileType(opened.st_mode)) {
        return typeError;  // replaced by something else since the first look
    }
    if (const int lock = LockFor(access, share)) {
        if (::flock(fd, lock | LOCK_NB) != 0) {
            return errno == EWOULDBLOCK ? EBUSY : errno;
        }
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        return errno;
    }
    return 0;
}

// Takes the descriptor into the handle table once it is fit for a handle; closes it otherwise.
File HandleFor(UniqueDescriptor fd, std::uint32_t access, std::uint32_t share) {
    if (const int error = TakeOver(fd.Get(), access, share)) {
        Fail(error);
        return NoFile;
    }
    return OpenFiles::Add(fd.Release());
}

}  // namespace

File CreateFileA(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
                 void* /*securityAttributes*/, std::uint32_t creationDisposition,
                 std::uint32_t /*flagsAndAttributes*/, File /*templateFile*/) {
    if (fileName.empty()) {
        Fail(ENOENT);
        return NoFile;
    }
    // A name of any length: a file in a folder the folder list shows is opened however deep.
    const PathAt at(fileName);
    if (at.Error() != 0) {
        Fail(at.Error());
        return NoFile;
    }
    struct stat before{};
    if (::fstatat(at.Folder(), at.Name(), &before, 0) == 0) {
        if (const int typeError = ErrorForFileType(before.st_mode)) {
            Fail(typeError);
            return NoFile;
        }
    }
    UniqueDescriptor fd(SyscallsInForce().openat(
        at.Folder(), at.Name(), OpenFlags(desiredAccess, creationDisposition), 0666));
    if (!fd.Valid()) {
        Fail(errno);
        return NoFile;
    }
    const int opened = fd.Get();
    const File handle = HandleFor(std::move(fd), desiredAccess, shareMode);
    // Emptied only once the lock is held, so that a file another handle holds is never touched.
    if (handle != NoFile && creationDisposition == CREATE_ALWAYS && ::ftruncate(opened, 0) != 0) {
        const int error = errno;
        CloseHandle(handle);
        Fail(error);
        return NoFile;
    }
    return handle;
}

File HandleForDescriptor(int fd, std::uint32_t desiredAccess, std::uint32_t shareMode) {
    return HandleFor(UniqueDescriptor(fd), desiredAccess, shareMode);
}

void WriteBackAsWritten(File handle) {
    if (OpenFile* file = OpenFiles::Find(handle)) {
        file->writeBack = true;
    }
}

int DescriptorOf(File handle) {
    const OpenFile* file = OpenFiles::Find(handle);
    return file == nullptr ? -1 : file->fd;
}

int ReadFile(File handle, void* buffer, int count) {
    OpenFile* file = OpenFiles::Find(handle);
    if (file == nullptr) {
        return -1;
    }
    if (count < 0) {
        Fail(EINVAL);
        return -1;
    }
    if (const int error = FinishWriting(*file)) {
        Fail(error);
        return -1;
    }
    const int n = file->readAhead.Read(
        static_cast<char*>(buffer), count, [fd = file->fd](char* into, int size) {
            return static_cast<int>(ReadRetrying(fd, into, static_cast<size_t>(size)));
        });
    if (n < 0) {
        Fail(errno);
    }
    return n;
}

bool WriteFile(File handle, const void* buffer, int count) {
    OpenFile* file = OpenFiles::Find(handle);
    if (file == nullptr) {
        return false;
    }
    if (count < 0) {
        return Fail(EINVAL);
    }
    if (const int error = DropReadAhead(*file)) {
        return Fail(error);
    }
    if (!file->writeBehind) {
        // Bytes held back for a handle that may not write would fail only at the close.
        const int flags = ::fcntl(file->fd, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            return Fail(flags < 0 ? errno : EBADF);
        }
        file->writeBehind = std::make_unique<WriteBehind>(file->fd, file->writeBack);
    }
    if (const int error = file->writeBehind->Write(static_cast<const char*>(buffer),
                                                   static_cast<size_t>(count))) {
        return Fail(error);
    }
    return true;
}

bool CloseHandle(File handle) {
    OpenFile* file = OpenFiles::Find(handle);
    if (file == nullptr) {
        return false;
    }
    const int flushError = FinishWriting(*file);
    file->writeBehind.reset();  // its worker ends before the descriptor does
    const int closeError = SyscallsInForce().close(file->fd) == 0 || errno == EINTR ? 0 : errno;
    OpenFiles::Remove(handle);
    if (const int error = flushError != 0 ? flushError : closeError) {
        return Fail(error);
    }
    return true;
}

std::string GetFullPathNameA(const std::string& fileName) {
    if (fileName.starts_with('/')) {
        return fileName;
    }
    std::string folder = GetCurrentDirectoryA();
    if (folder.empty()) {
        return {};  // with the system's reason
    }
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder + fileName;
}

bool DeleteFileA(const std::string& fileName) {
    return UnlinkAt(fileName) || Fail(errno);
}

}  // namespace os
