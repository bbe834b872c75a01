// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TemporaryKinds.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "os/posix/Syscalls.h"

namespace testing_support {

// Makes opens of unnamed temporary files fail with a chosen error while the object lives, and
// finds such a file among the process's open descriptors. The scoped object is made before openat
// is replaced, so that the calls from before come back at the end.
struct TemporaryFilesOfKind::Refusal {
    os::ScopedSyscalls restore;
};

std::vector<TemporaryKind> temporaryKinds() {
    return {TemporaryKind::Unnamed, TemporaryKind::RefusedAsUnsupported,
            TemporaryKind::RefusedAsFolder, TemporaryKind::RefusedAsInvalid};
}

TemporaryFilesOfKind::TemporaryFilesOfKind(TemporaryKind kind)
    : refusal_(std::make_unique<Refusal>()) {
    int refusal = 0;
    switch (kind) {
        case TemporaryKind::Unnamed:
            // Here the system's own openat stays in force.
            return;
        case TemporaryKind::RefusedAsUnsupported:
            refusal = EOPNOTSUPP;
            break;
        case TemporaryKind::RefusedAsFolder:
            refusal = EISDIR;
            break;
        case TemporaryKind::RefusedAsInvalid:
            refusal = EINVAL;
            break;
        case TemporaryKind::Named:
            throw std::invalid_argument("a named temporary file comes of a refused unnamed one");
    }
    os::SyscallsInForce().openat = [refusal](int at, const char* path, int flags, mode_t mode) {
        // O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask is compared; testing for
        // any bit would also refuse plain opens of folders.
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = refusal;
            return -1;
        }
        return ::openat(at, path, flags, mode);
    };
}

TemporaryFilesOfKind::~TemporaryFilesOfKind() = default;

std::string unnamedFileOpenIn(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by now; the failed read gives an empty target, which does not
        // match.
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // The kernel shows an unnamed file as its folder, "/#", a number and " (deleted)".
        if (target.starts_with(folder + "/#") && target.ends_with(" (deleted)")) {
            return entry.path().string();
        }
    }
    return {};
}

}  // namespace testing_support
