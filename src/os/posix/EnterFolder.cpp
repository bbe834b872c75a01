// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

// Enters a long path by runs of whole folders, each short enough for one call. A single name
// too long for any call goes alone, and the system refuses it. Returns 0 or the refusal.
int EnterPiecewise(const std::string& path) {
    std::size_t start = 0;
    if (path.starts_with('/')) {
        if (!SetCurrentDirectoryA("/")) {
            return GetLastError();
        }
        start = 1;
    }
    while (start < path.size()) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start) {
                end = std::min(path.find('/', start), path.size());
            }
        }
        if (end > start && !SetCurrentDirectoryA(path.substr(start, end - start))) {
            return GetLastError();
        }
        start = end + 1;
    }
    return 0;
}

}  // namespace

bool EnterFolder(const std::string& path) {
    if (path.size() < PATH_MAX) {
        return SetCurrentDirectoryA(path);
    }
    const UniqueDescriptor before(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const int refusal = EnterPiecewise(path);
    if (refusal == 0) {
        return true;
    }
    if (before.Valid() && ::fchdir(before.Get()) != 0) {
        // The folder it was in cannot be entered again; there is nothing better to go to.
    }
    SetLastError(refusal);
    return false;
}

}  // namespace os
