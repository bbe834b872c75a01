// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/WithoutRootRights.h"

#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

namespace {

// Takes root's rights over files from the calling thread while an object lives, by moving its
// file-system user and group ids to this one and back to 0. A process without root is left as it
// is.
constexpr int nobody = 65534;

}  // namespace

WithoutRootRights::WithoutRootRights() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_) {
        ::setfsuid(nobody);
        ::setfsgid(nobody);
    }
}

WithoutRootRights::~WithoutRootRights() {
    if (wasRoot_) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
}

bool WithoutRootRights::works() {
    WithoutRootRights user;
    // setfsuid returns the id in force before the call and reports no error; the invalid -1
    // changes nothing, so this only reads the id.
    return !user.wasRoot_ || static_cast<int>(::setfsuid(static_cast<uid_t>(-1))) == nobody;
}

std::string WithoutRootRights::whyNotIn(const std::string& folder) {
    int error = 0;
    {
        // AT_EACCESS: the file-system user id in force, not the real one.
        WithoutRootRights user;
        if (::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) {
            // Saved before the destructor's calls can change errno.
            error = errno;
        }
    }
    if (error == 0) {
        return {};
    }
    return "an ordinary user cannot reach into " + folder + " (" + std::strerror(error) +
           "): a folder above it is closed to others";
}

}  // namespace testing_support
