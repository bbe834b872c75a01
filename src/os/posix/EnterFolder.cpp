// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "os/posix/KnownCurrentDirectory.h"
#include "os/posix/PathRuns.h"
#include "os/posix/SearchOnlyOpen.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

// Enters a long path by runs of whole folders, each short enough for one call. Returns 0 or the
// refusal.
int EnterPiecewise(const std::string& path) {
    for (const std::string& run : RunsOf(path)) {
        if (!SetCurrentDirectoryA(run)) {
            return GetLastError();
        }
    }
    return 0;
}

// The name of `path` in `folder`, where it is one folder below it; else empty.
std::string NameBelow(const std::string& folder, const std::string& path) {
    const std::size_t start = folder.size() + (folder.ends_with('/') ? 0 : 1);
    if (path.size() <= start || !path.starts_with(folder) || path[start - 1] != '/') {
        return {};
    }
    std::string name = path.substr(start);
    return name == "." || name == ".." || name.find('/') != std::string::npos ? std::string()
                                                                              : name;
}

// Where `path` is `folder` or a folder above it, and `folder` is a folder's own path, so is
// `path`.
bool IsOrIsAbove(const std::string& path, const std::string& folder) {
    return folder.starts_with(path) &&
           (folder.size() == path.size() || path == "/" || folder[path.size()] == '/');
}

bool IsFolderItself(const std::string& name, struct stat& found) {
    return ::fstatat(AT_FDCWD, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(found.st_mode);
}

bool IsCurrentDirectory(const struct stat& folder) {
    struct stat here{};
    return ::stat(".", &here) == 0 && here.st_dev == folder.st_dev && here.st_ino == folder.st_ino;
}

// A path longer than one call takes, entered by runs; where that fails half-way, the folder it
// was in is entered again.
bool EnterLongPath(const std::string& path, const std::optional<std::string>& known) {
    const UniqueDescriptor before(OpenFolderToSearch(AT_FDCWD, "."));
    if (const int refusal = EnterPiecewise(path)) {
        if (before.Valid() && ::fchdir(before.Get()) != 0) {
            // The folder it was in cannot be entered again; there is nothing better to go to.
        }
        SetLastError(refusal);
        return false;
    }
    if (known && IsOrIsAbove(path, *known)) {
        RememberCurrentDirectory(path);
    }
    return true;
}

}  // namespace

bool EnterFolder(const std::string& path) {
    const std::optional<std::string> known = KnownCurrentDirectory();
    // One folder below a folder whose path is known, it is entered by its name, and its path is
    // known too, unless it is a link.
    if (const std::string name = known ? NameBelow(*known, path) : std::string(); !name.empty()) {
        struct stat folder{};
        const bool itself = IsFolderItself(name, folder);
        if (!SetCurrentDirectoryA(name)) {
            return false;
        }
        if (itself && IsCurrentDirectory(folder)) {
            RememberCurrentDirectory(path);
        }
        return true;
    }
    if (path.size() >= PATH_MAX) {
        return EnterLongPath(path, known);
    }
    return SetCurrentDirectoryA(path);
}

}  // namespace os
