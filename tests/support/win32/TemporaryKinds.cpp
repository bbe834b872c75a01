// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TemporaryKinds.h"

#include <stdexcept>

namespace testing_support {

struct TemporaryFilesOfKind::Refusal {};

std::vector<TemporaryKind> temporaryKinds() {
    return {TemporaryKind::Named};
}

TemporaryFilesOfKind::TemporaryFilesOfKind(TemporaryKind kind) {
    // A test that takes its kinds from temporaryKinds() never meets this, as that list holds Named
    // alone.
    if (kind != TemporaryKind::Named) {
        throw std::invalid_argument("Windows has no unnamed files");
    }
}

TemporaryFilesOfKind::~TemporaryFilesOfKind() = default;

std::string unnamedFileOpenIn(const std::string&) {
    // Empty whatever the folder, since no unnamed file can be open in it.
    return {};
}

}  // namespace testing_support
