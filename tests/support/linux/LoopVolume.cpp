// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/linux/LoopVolume.h"

#include <unistd.h>

#include <stdexcept>

#include "support/linux/FileSystemsScript.h"

namespace testing_support {

// Mounts a volume through the script in a work folder of its own, which each later action names to
// the script. An early return leaves work_ null, and so the destructor has nothing to unmount.
LoopVolume::LoopVolume(const std::string& kind) {
    if (::geteuid() != 0) {
        whyNot_ = "making a volume on a loop device for the test needs root";
        return;
    }
    if (::access("/dev/loop-control", R_OK | W_OK) != 0) {
        whyNot_ = "no /dev/loop-control here, so no loop device can be had";
        return;
    }
    work_ = std::make_unique<TemporaryFolder>();
    folder_ = mountFileSystem(kind, work_->path());
}

LoopVolume::~LoopVolume() {
    if (work_) {
        unmountFileSystem(work_->path());
    }
}

void LoopVolume::run(const std::string& action) const {
    // Needs a mounted volume: work_ is null where the constructor left a reason instead.
    const std::string errors = work_->at("errors");
    if (!runFileSystemsScript({action, work_->path()}, "/dev/null", errors)) {
        throw std::runtime_error("file-systems.sh " + action + ": " + contentOf(errors));
    }
}

}  // namespace testing_support
