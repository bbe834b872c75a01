// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/PathAt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/posix/PathRuns.h"
#include "os/posix/SearchOnlyOpen.h"

namespace os {

// Turns a path into a folder and a name for one *at call. A long path's folder is walked run by
// run, each opened relative to the one before, and the first failure ends the walk. StatAt and
// UnlinkAt hand that failure on through errno, else make their call on the pair.
PathAt::PathAt(const std::string& path) {
    if (FitsOneCall(path.size())) {
        name_ = path;
        return;
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        name_ = path;  // one name, too long for the system, which says so
        return;
    }
    whole_ = false;
    // A folder's path that ends in "/" names the folder itself.
    name_ = slash + 1 == path.size() ? std::string(".") : path.substr(slash + 1);
    // For "/name" the slash is at 0, and the folder is "/" rather than an empty string.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    for (const std::string& run : RunsOf(folder)) {
        const int next =
            OpenFolderToSearch(folder_.Valid() ? folder_.Get() : AT_FDCWD, run.c_str());
        if (next < 0) {
            // Saved before Reset, whose close may change errno.
            error_ = errno;
            folder_.Reset();
            return;
        }
        // Replaced only now, since `next` was opened relative to the previous folder.
        folder_.Reset(next);
    }
}

int PathAt::Folder() const {
    return whole_ ? AT_FDCWD : folder_.Get();
}

bool StatAt(const std::string& path, struct stat& found, bool followLinks) {
    const PathAt at(path);
    if (at.Error() != 0) {
        errno = at.Error();
        return false;
    }
    return ::fstatat(at.Folder(), at.Name(), &found, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

bool UnlinkAt(const std::string& path) {
    const PathAt at(path);
    if (at.Error() != 0) {
        errno = at.Error();
        return false;
    }
    return ::unlinkat(at.Folder(), at.Name(), 0) == 0;
}

}  // namespace os
