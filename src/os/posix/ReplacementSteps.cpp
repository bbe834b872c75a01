// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementSteps.h"

// The replacement's steps on POSIX: the temporary file is unnamed where the folder's file system
// has unnamed files (UnnamedFiles.h), else hidden by a leading dot; either is renamed over the
// target, and the folder synced after. Every path goes to the system as a folder and a name in it
// where it is longer than one call takes (PathAt.h), so that a join works in every folder the
// folder list shows; a shorter one goes as it is.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "os/AbandonedTemporaryFiles.h"
#include "os/TemporaryNames.h"
#include "os/posix/AbandonedFiles.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/LinkTarget.h"
#include "os/posix/PathAt.h"
#include "os/posix/Rename.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"
#include "os/posix/UnnamedFiles.h"

namespace os::replacement {

struct State {
    std::string namePrefix;  // what the temporary files' names begin with: hidden by a dot
    std::string target;      // the file a link at the given path leads to, else that path
    std::string folder;      // the folder of `target`, where the temporary file is made
    std::string namedStem;   // the path of a temporary file in that folder, but for its suffix
    bool targetExists = false;
    mode_t permissions = 0;  // the target's, which the new file takes at its creation
    FileHandle held;
    std::string temporaryPath;  // empty for an unnamed file
};

void StateDeleter::operator()(State* state) const {
    delete state;
}

namespace {

// A file is created before it is locked: another writer's clean-up may take it for abandoned in
// between (and then holds it, or has removed it). Once locked, it is ours if it still has its name.
bool StillNamed(const std::string& path, File handle) {
    struct stat named{};
    struct stat opened{};
    return StatAt(path, named, false) && ::fstat(DescriptorOf(handle), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

int OpenNamedTemporary(State& state, FileHandle& file) {
    int reason = EEXIST;
    const bool made = TryFreshNames(state.namedStem, [&](const std::string& candidate) {
        File opened = NoFile;
        reason = OpenHandle(candidate, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW, opened);
        if (reason != 0) {
            // EBUSY: another writer's clean-up holds what was just made, to remove it.
            return reason == EEXIST || reason == EBUSY ? NameTry::Taken : NameTry::Failed;
        }
        file = FileHandle(opened);
        if (!StillNamed(candidate, file.Get())) {
            file.Close();
            reason = EEXIST;
            return NameTry::Taken;
        }
        state.temporaryPath = candidate;
        return NameTry::Made;
    });
    return made ? 0 : reason;
}

// A second handle of the open file `file`, without a lock of its own: the lock is the open
// file's, which both share, so it lasts until both are closed.
int HoldOpen(File file, FileHandle& held) {
    const int kept = ::fcntl(DescriptorOf(file), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        return errno;
    }
    File handle = NoFile;
    if (const int error =
            HandleForDescriptor(kept, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, handle)) {
        return error;
    }
    held = FileHandle(handle);
    return 0;
}

// Gives the new file `fd` the permission bits of the file it replaces. They are a wish, not a
// condition of the replacement: a file system that cannot hold them answers so (gvfs's shares
// with EOPNOTSUPP, FUSE's FAT with ENOSYS, the kernel's FAT with EPERM), or takes them and keeps
// its own (CIFS without Unix extensions), and the new file has what that file system gives it.
int CopyPermissions(int fd, mode_t permissions) {
    struct stat own{};
    if (::fstat(fd, &own) == 0 && (own.st_mode & 07777) == permissions) {
        return 0;
    }
    if (SyscallsInForce().fchmod(fd, permissions) == 0) {
        return 0;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EPERM ? 0 : errno;
}

// What a sync that returned `result` came to. One that the file system answers as one it cannot
// make (some FUSE and network file systems answer so; EOPNOTSUPP is also ENOTSUP) leaves the
// bytes as safe as that file system keeps them: only a sync that failed is a failure.
int SyncFailure(int result) {
    return result == 0 || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// Gives `from` the target's name, replacing the file there. A file system that refuses to rename
// over a file (FUSE's FAT on Debian 13 answers EEXIST, and refuses a rename that must not replace
// with EINVAL) gets the same in three plain renames: the earlier file moved aside to a fresh
// hidden temporary name, the new one moved in, and the earlier one removed, or moved back where
// the new one cannot move in. Killed in between, the earlier file is left under the hidden name,
// for the next replacement there to remove as abandoned.
int MoveOver(const std::string& from, const State& state) {
    const std::string& target = state.target;
    int reason = RenameFile(from, target, true);
    struct stat earlier{};
    if (reason != EEXIST || !StatAt(target, earlier, false) || !S_ISREG(earlier.st_mode)) {
        return reason;  // moved in, or the refusal stands
    }
    std::string aside;
    if (!TryFreshNames(state.namedStem, [&](const std::string& name) {
            struct stat there{};
            if (StatAt(name, there, false)) {
                return NameTry::Taken;
            }
            reason = RenameFile(target, name, true);
            if (reason == 0) {
                aside = name;
                return NameTry::Made;
            }
            return reason == EEXIST ? NameTry::Taken : NameTry::Failed;
        })) {
        return reason;
    }
    if ((reason = RenameFile(from, target, true)) != 0) {
        RenameFile(aside, target, true);
        return reason;
    }
    UnlinkAt(aside);
    return 0;
}

// Where nothing has the target's name, the file is linked in under it at once; a link cannot
// replace a file, so else it is linked in under a hidden name that is then moved over the target.
int NameUnnamed(int fd, const State& state) {
    int reason = LinkUnnamedFile(fd, state.target);
    if (reason != EEXIST) {
        return reason;
    }
    const bool named = TryFreshNames(state.namedStem, [&](const std::string& hidden) {
        reason = LinkUnnamedFile(fd, hidden);
        if (reason != 0) {
            return reason == EEXIST ? NameTry::Taken : NameTry::Failed;
        }
        reason = MoveOver(hidden, state);
        if (reason == 0) {
            return NameTry::Made;
        }
        UnlinkAt(hidden);
        return NameTry::Failed;
    });
    return named ? 0 : reason;
}

}  // namespace

// Hidden as POSIX hides files.
OwnedState NewState(const std::string& temporaryPrefix) {
    OwnedState state(new State);
    state->namePrefix = "." + temporaryPrefix;
    return state;
}

int NotOpenError() {
    return EBADF;
}

int FindTarget(State& state, const std::string& path) {
    state.target = ResolveLink(path);
    state.folder = FolderOf(state.target);
    state.namedStem = state.folder + "/" + state.namePrefix;
    struct stat existing{};
    state.targetExists = StatAt(state.target, existing, true);
    if (!state.targetExists) {
        return errno == ENOENT ? 0 : errno;
    }
    if (!S_ISREG(existing.st_mode)) {
        return S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP;
    }
    // The rights that opening would use, not those of the user who started the process.
    const PathAt at(state.target);
    if (at.Error() != 0) {
        return at.Error();
    }
    if (::faccessat(at.Folder(), at.Name(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    state.permissions = existing.st_mode & 07777;
    return 0;
}

void RemoveAbandonedBeside(const State& state) {
    AbandonedFilesIn folder(state.folder, state.namePrefix);
    RemoveAbandonedTemporaryFiles(folder);
}

int OpenTemporary(State& state, FileHandle& file) {
    UniqueDescriptor unnamed;
    if (const int error = OpenUnnamedFile(state.folder, unnamed)) {
        return error;
    }
    if (unnamed.Valid()) {
        File handle = NoFile;
        if (const int error =
                HandleForDescriptor(unnamed.Release(), GENERIC_READ | GENERIC_WRITE, 0, handle)) {
            return error;
        }
        file = FileHandle(handle);
    } else if (const int error = OpenNamedTemporary(state, file)) {
        return error;
    }
    if (const int error = HoldOpen(file.Get(), state.held)) {
        return error;
    }
    if (!state.targetExists) {
        return 0;
    }
    WriteBackAsWritten(file.Get());  // it will be synced before it replaces that file
    return CopyPermissions(DescriptorOf(file.Get()), state.permissions);
}

bool HoldsTemporary(const State& state) {
    return state.held.Valid();
}

bool FindFileToReplace(State& state) {
    struct stat earlier{};
    return StatAt(state.target, earlier, false);
}

int PutDataOnDevice(State& state) {
    return SyncFailure(SyscallsInForce().fdatasync(DescriptorOf(state.held.Get())));
}

int MoveIn(State& state) {
    return state.temporaryPath.empty() ? NameUnnamed(DescriptorOf(state.held.Get()), state)
                                       : MoveOver(state.temporaryPath, state);
}

// The folder's entry of the name that just moved.
int PutNameOnDevice(State& state) {
    const PathAt at(state.folder);
    if (at.Error() != 0) {
        return at.Error();
    }
    const UniqueDescriptor folder(
        ::openat(at.Folder(), at.Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) {
        // A folder the user may write in but not read cannot be opened to be synced.
        return errno == EACCES ? 0 : errno;
    }
    return SyncFailure(SyscallsInForce().fsync(folder.Get()));
}

void ReleaseRenamedFile(State& state) {
    state.held.Close();
}

// Removed while still held, so that no one else takes it meanwhile; an unnamed file vanishes
// with its last descriptor.
void RemoveTemporary(State& state) {
    if (!state.temporaryPath.empty()) {
        UnlinkAt(state.temporaryPath);
    }
    state.held.Close();
}

}  // namespace os::replacement
