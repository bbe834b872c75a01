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

#include <cerrno>
#include <memory>

#include "os/CurrentDirectory.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/OpenFiles.h"
#include "os/posix/PathAt.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

bool Fail(int code) {
    SetLastError(code);
    return false;
}

// Clears O_NONBLOCK where it is set; false where it was not, or cannot be cleared.
bool MadeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK) != 0 &&
           ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// A file opened for reading alone keeps the O_NONBLOCK of its open, which no system applies to
// a regular file's reads today: should one ever answer that a read would block, the read is
// made to block then, and asked again.
ssize_t ReadRetrying(int fd, char* buffer, size_t count) {
    ssize_t n;
    do {
        n = SyscallsInForce().read(fd, buffer, count);
    } while (n < 0 && (errno == EINTR || (errno == EAGAIN && MadeBlocking(fd))));
    return n;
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

// The status flags of a descriptor this layer opened itself, but for O_NONBLOCK: none.
constexpr int OwnStatusFlags = 0;
// A descriptor opened elsewhere, whose status flags are asked for.
constexpr int UnknownStatusFlags = -1;

// A descriptor this layer opened itself for reading alone: it may keep its O_NONBLOCK (see
// ReadRetrying), and stands at the start of the file.
bool OwnForReadingAlone(std::uint32_t access, int statusFlags) {
    return statusFlags == OwnStatusFlags && !(access & GENERIC_WRITE);
}

// Makes an open descriptor fit for a handle: a regular file, locked as the sharing asks, its
// writes blocking, and its reads too but where this layer opened it for reading alone (see
// ReadRetrying), its other status flags `statusFlags` or, where unknown, as they are. Returns 0
// or the reason it is not, with what fstat found in `opened`.
int TakeOver(int fd, std::uint32_t access, std::uint32_t share, int statusFlags,
             struct stat& opened) {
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
    // Each call counts where many small files are joined: the flags are asked for only where
    // they are not known, and not set at all where they may stay.
    if (OwnForReadingAlone(access, statusFlags)) {
        return 0;
    }
    if (statusFlags == UnknownStatusFlags && (statusFlags = ::fcntl(fd, F_GETFL)) < 0) {
        return errno;
    }
    if (::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    return 0;
}

// Takes the descriptor into the handle table once it is fit for a handle; closes it otherwise.
// Of a file this layer opened for reading alone, the size is kept, so that a read can tell
// where the file ended when it was opened (see ReadFile).
int HandleFor(UniqueDescriptor fd, std::uint32_t access, std::uint32_t share, int statusFlags,
              File& handle) {
    struct stat opened{};
    if (const int error = TakeOver(fd.Get(), access, share, statusFlags, opened)) {
        return error;
    }
    handle =
        OpenFiles::Add(fd.Release(), OwnForReadingAlone(access, statusFlags) ? opened.st_size : -1);
    return 0;
}

}  // namespace

int OpenHandle(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
               std::uint32_t creationDisposition, File& handle) {
    if (fileName.empty()) {
        return ENOENT;
    }
    // A name of any length: a file in a folder the folder list shows is opened however deep.
    const PathAt at(fileName);
    if (at.Error() != 0) {
        return at.Error();
    }
    struct stat before{};
    if (::fstatat(at.Folder(), at.Name(), &before, 0) == 0) {
        if (const int typeError = ErrorForFileType(before.st_mode)) {
            return typeError;
        }
    }
    UniqueDescriptor fd(SyscallsInForce().openat(
        at.Folder(), at.Name(), OpenFlags(desiredAccess, creationDisposition), 0666));
    if (!fd.Valid()) {
        return errno;
    }
    const int opened = fd.Get();
    File taken = NoFile;
    if (const int error =
            HandleFor(std::move(fd), desiredAccess, shareMode, OwnStatusFlags, taken)) {
        return error;
    }
    // Emptied only once the lock is held, so that a file another handle holds is never touched.
    if (creationDisposition == CREATE_ALWAYS && ::ftruncate(opened, 0) != 0) {
        const int error = errno;
        CloseHandle(taken);
        return error;
    }
    handle = taken;
    return 0;
}

File CreateFileA(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
                 void* /*securityAttributes*/, std::uint32_t creationDisposition,
                 std::uint32_t /*flagsAndAttributes*/, File /*templateFile*/) {
    File handle = NoFile;
    if (const int error =
            OpenHandle(fileName, desiredAccess, shareMode, creationDisposition, handle)) {
        Fail(error);
        return NoFile;
    }
    return handle;
}

int HandleForDescriptor(int fd, std::uint32_t desiredAccess, std::uint32_t shareMode,
                        File& handle) {
    return HandleFor(UniqueDescriptor(fd), desiredAccess, shareMode, UnknownStatusFlags, handle);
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
    if (const int error = file->FinishWriting()) {
        Fail(error);
        return -1;
    }
    // A read that came short exactly where the file ended when it was opened found its end:
    // the read of the system that would say so, one more for every small file joined, is
    // spared once. A file that grew meanwhile reads on past that point and is read to the end
    // the system finds.
    if (file->atEndSeenAtOpen && file->readAhead.Unread() == 0) {
        file->atEndSeenAtOpen = false;
        return 0;
    }
    const int n =
        file->readAhead.Read(static_cast<char*>(buffer), count, [file](char* into, int size) {
            const int read =
                static_cast<int>(ReadRetrying(file->fd, into, static_cast<size_t>(size)));
            file->NoteRead(read, size);
            return read;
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
    if (const int error = file->DropReadAhead()) {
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
    const int flushError = file->FinishWriting();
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
