// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's browser on Windows: the system's own reason for a folder it cannot enter.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/app/Browsing.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Cases, BrowsingFailure,
                         ::testing::Values(BrowsingFailureCase{
                             "FolderReplacedByAFile",
                             [](Browsing& t) {
                                 std::filesystem::remove("2024");
                                 t.temporary().writeFile("clips/2024", "");
                             },
                             [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 267"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
