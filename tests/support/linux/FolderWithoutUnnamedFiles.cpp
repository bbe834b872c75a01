// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FolderWithoutUnnamedFiles.h"

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/linux/FileSystemsScript.h"

namespace testing_support {

namespace {

// Gives a test a folder on a file system mounted by the script, with one table that ties each kind
// to its printed name and to the script's word for it. The constructor either leaves a reason in
// whyNot_ and mounts nothing, or makes a work folder, mounts there and puts a temporary folder on
// the mount. The destructor undoes these steps in reverse.
struct Kind {
    FileSystem kind;
    const char* name;
    const char* scriptName;  // as tests/support/linux/file-systems.sh knows it
};

constexpr Kind kinds[] = {{FileSystem::Ntfs, "Ntfs", "ntfs"},
                          {FileSystem::Fat32, "Fat32", "fat32"},
                          {FileSystem::Exfat, "Exfat", "exfat"},
                          {FileSystem::SambaThroughGvfs, "SambaThroughGvfs", "smb"},
                          {FileSystem::Sshfs, "Sshfs", "sshfs"}};

// Throws for a kind that has no row in the table, and so does nameOf.
const Kind& kindOf(FileSystem kind) {
    for (const Kind& known : kinds) {
        if (known.kind == kind) {
            return known;
        }
    }
    throw std::invalid_argument("no such file system on Linux");
}

}  // namespace

std::vector<FileSystem> fileSystemsWithoutUnnamedFiles() {
    std::vector<FileSystem> all;
    for (const Kind& known : kinds) {
        all.push_back(known.kind);
    }
    return all;
}

const char* nameOf(FileSystem kind) {
    return kindOf(kind).name;
}

FolderWithoutUnnamedFiles::FolderWithoutUnnamedFiles(FileSystem kind) {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a file system through FUSE for the test needs root";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        whyNot_ = "no /dev/fuse here, so no FUSE file system can be mounted";
        return;
    }
    work_ = std::make_unique<TemporaryFolder>();
    const std::string mounted = mountFileSystem(kindOf(kind).scriptName, work_->path());
    // Set only once the mount has succeeded; mountFileSystem takes down a failed one itself.
    mounted_ = true;
    folder_ = std::make_unique<TemporaryFolder>(mounted);
}

FolderWithoutUnnamedFiles::~FolderWithoutUnnamedFiles() {
    folder_.reset();  // out of the file system first
    // Still false after an early return of the constructor, when work_ is null.
    if (mounted_) {
        unmountFileSystem(work_->path());
    }
}

}  // namespace testing_support
