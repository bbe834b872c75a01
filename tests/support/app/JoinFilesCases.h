// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The join without the window (JoinFiles), in tables of cases whose rows stand with the tests of
// every system and, where a row needs what only POSIX has, with those on POSIX.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/JoinFiles.h"
#include "os/FileApi.h"
#include "support/Folders.h"
#include "support/PatternedBytes.h"
#include "support/TemporaryFolder.h"

// More than the file layer reads ahead and holds back to write behind at once.
inline constexpr std::size_t severalBlocks = 16 * os::FileBlockSize + 3;

// A join in a fresh folder of its own, which holds the entries of every case and an earlier
// output, "out.mpg", that a join replaces.
class JoinFilesInAFolder {
  protected:
    testing_support::TemporaryFolder folder;
    int createdRan = 0;

    JoinFilesInAFolder() {
        folder.writeFile("a.mpg", testing_support::patternedBytes(20000, 1));
        folder.writeFile("b.mpg", "B");
        folder.writeFile("big.mpg", testing_support::patternedBytes(severalBlocks, 2));
        folder.writeFile("out.mpg", "earlier");
        folder.makeFolder("dir.mpg");
    }

    std::optional<JoinError> join(const std::vector<std::string>& entries,
                                  const std::string& outputName = "out.mpg") {
        return JoinFiles(entries, outputName, [this] { ++createdRan; });
    }
};

struct JoinFilesFailureCase {
    const char* what;
    std::vector<std::string> entries;
    std::string outputName;
    // Breaks what the case breaks, once the folder is made; holds what must last the join.
    std::function<std::shared_ptr<void>()> breakIt;
    JoinStep step;
    std::string entry;  // the entry named, or none
    int reason;
    bool created;  // whether the output's file was created before the join failed
};

inline void PrintTo(const JoinFilesFailureCase& c, std::ostream* out) {
    *out << c.what;
}

// A join that fails reports what failed, on which entry and why, and leaves the folder as it
// was: the earlier output whole, no temporary file.
class JoinFilesFailure : public JoinFilesInAFolder,
                         public ::testing::TestWithParam<JoinFilesFailureCase> {};

inline std::string NamedFailure(const JoinFilesFailureCase& c) {
    return c.what;
}
