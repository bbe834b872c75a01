// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "support/DeepFolders.h"
#include "support/Folders.h"
#include "support/SystemReasons.h"
#include "support/TemporaryFolder.h"

using testing_support::codeFor;
using testing_support::SystemFailure;
using testing_support::TemporaryFolder;

namespace {

/// Folders nested in the current directory until their path is longer than any single call
/// takes; returns the path from the current directory, which stays where it was.
std::string makeDeepFoldersHere() {
    // Kept before the folders are made, because making them moves the current directory down into
    // them.
    const std::string start = testing_support::currentDirectory();
    const std::string relative = testing_support::makeDeepFolders();
    std::filesystem::current_path(start);
    return relative;
}

TEST(EnterFolder, EntersFoldersDeeperThanOneCallTakes) {
    TemporaryFolder folder;
    const std::string relative = makeDeepFoldersHere();
    const std::string absolute = folder.at(relative);
    // The precondition of the whole test: with a shorter path a single system call could do, and
    // entering in steps would go untested.
    ASSERT_GE(absolute.size(), testing_support::pathLimit());
    // Starts outside the temporary folder, so that the absolute path has to be followed from its
    // root.
    std::filesystem::current_path(std::filesystem::path(folder.path()).root_path());
    ASSERT_TRUE(os::EnterFolder(absolute));
    EXPECT_EQ(os::GetCurrentDirectoryA(), absolute);

    // The relative path counts from the temporary folder, which therefore has to be current again
    // before the second way in. Both ways must end in the same place.
    ASSERT_TRUE(os::EnterFolder(folder.path()));
    ASSERT_TRUE(os::EnterFolder(relative));
    EXPECT_EQ(os::GetCurrentDirectoryA(), absolute);
}

TEST(EnterFolder, AFailureHalfWayLeavesTheCurrentDirectoryWhereItWas) {
    TemporaryFolder folder;
    // Made absolute, because the relative path would not lead there from "start".
    const std::string deep = folder.at(makeDeepFoldersHere());
    folder.makeFolder("start");
    // A folder apart from both the temporary one and the deep ones, so that stopping half way or
    // going back to the wrong place shows in the last check.
    ASSERT_TRUE(os::EnterFolder(folder.at("start")));
    struct Failure {
        std::string below;
        SystemFailure failure;
    };
    for (const Failure& f : {Failure{"missing", SystemFailure::FileNotFound},
                             Failure{"missing/more", SystemFailure::FolderNotFound}}) {
        // The part that fails comes after the deep folders, which all exist, so the failure is met
        // only once the long way down is behind.
        const std::string path = deep + testing_support::nativePath("/" + f.below);
        SCOPED_TRACE(f.below);
        EXPECT_FALSE(os::EnterFolder(path));
        EXPECT_EQ(os::GetLastError(), codeFor(f.failure));
        EXPECT_EQ(os::GetCurrentDirectoryA(), folder.at("start"));
    }
}

}  // namespace
