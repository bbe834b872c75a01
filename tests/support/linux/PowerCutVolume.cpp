// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/linux/PowerCutVolume.h"

namespace testing_support {

// Ties each file system to its printed name and to the script's word for it; the cut and the
// restart are script actions that LoopVolume runs.
const char* nameOf(JournalingFileSystem kind) {
    return kind == JournalingFileSystem::Xfs ? "Xfs" : "Ext4";
}

PowerCutVolume::PowerCutVolume(JournalingFileSystem kind)
    : volume_(kind == JournalingFileSystem::Xfs ? "xfs" : "ext4") {}

void PowerCutVolume::cut() const {
    volume_.run("cut");
}

void PowerCutVolume::restart() const {
    volume_.run("restart");
}

}  // namespace testing_support
