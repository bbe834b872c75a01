// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "os/ReplacementFile.h"
#include "support/TemporaryFolder.h"
#include "support/TemporaryKinds.h"

// The replacement file's fixture, shared by its cases that hold on any system and those of one
// system alone: each case runs once for every kind of temporary file the system has.

namespace testing_support {

/// What the names of the tests' temporary files begin with.
inline const std::string replacementPrefix = "replacement-test-";

inline bool writeTo(os::ReplacementFile& file, const std::string& data) {
    return os::WriteFile(file.Handle(), data.data(), static_cast<int>(data.size()));
}

}  // namespace testing_support

class Replacement : public ::testing::TestWithParam<testing_support::TemporaryKind> {
  protected:
    testing_support::TemporaryFolder folder;
    testing_support::TemporaryFilesOfKind kind{GetParam()};

    bool unnamed() const { return GetParam() == testing_support::TemporaryKind::Unnamed; }

    std::string path(const std::string& name) const { return folder.at(name); }
};
