// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The script that mounts the tests' own file systems (file-systems.sh beside this file), run
// from a test.

#include <string>
#include <vector>

namespace testing_support {

/// Runs file-systems.sh with `words`, its output into the file `out` and its errors into the
/// file `errors`; true when it exits 0.
bool runFileSystemsScript(std::vector<std::string> words, const std::string& out,
                          const std::string& errors);

/// Mounts a file system of the script's `kind` in the work folder `work` and returns the writable
/// folder on it. Where that fails, takes down what was set up and throws with the script's
/// reason.
std::string mountFileSystem(const std::string& kind, const std::string& work);

/// Takes down what mountFileSystem set up in `work`, if anything.
void unmountFileSystem(const std::string& work);

/// The content of the file `path`, empty where there is none.
std::string contentOf(const std::string& path);

/// What a program wrote into the file `path`, without the line ends at its end.
std::string outputOf(const std::string& path);

}  // namespace testing_support
