// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FolderWithoutUnnamedFiles.h"

namespace testing_support {

std::vector<FileSystem> fileSystemsWithoutUnnamedFiles() {
    return {FileSystem::PlainFolder};
}

const char* nameOf(FileSystem) {
    return "PlainFolder";
}

// Windows has no unnamed files anywhere.
FolderWithoutUnnamedFiles::FolderWithoutUnnamedFiles(FileSystem)
    : folder_(std::make_unique<TemporaryFolder>()) {}

FolderWithoutUnnamedFiles::~FolderWithoutUnnamedFiles() = default;

}  // namespace testing_support
