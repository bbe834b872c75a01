// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shared TemporaryFolder, with what the cases of the Windows layer alone need besides: names
// as the system stores them (UTF-16), attributes and the long-path prefix, written with the
// system's own wide functions so that the tests state names and results independently of the
// code they check. Includes <windows.h>: include it after the os headers, whose names its macros
// would replace (they stop the build when they come after it).

#include <windows.h>

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace win32_testing {

/// A TemporaryFolder that is removed however long its paths and whatever the attributes of what
/// it holds.
class TestFolder : public testing_support::TemporaryFolder {
  public:
    TestFolder();
    ~TestFolder();

    /// The folder's full path as the system writes it, in UTF-16.
    const std::wstring& widePath() const { return widePath_; }

    /// The full path of `name` in the folder, with the long-path prefix.
    std::wstring LongPath(const std::wstring& name) const;

    /// Writes `content` to `name` in the folder and gives it `attributes`.
    void WriteFile(const std::wstring& name, const std::string& content,
                   DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;

    /// The content of `name` in the folder; throws if it cannot be read.
    std::string ReadFile(const std::wstring& name) const;

    void MakeFolder(const std::wstring& name, DWORD attributes = 0) const;

    /// The names in the folder `name` of this one (this one when empty), sorted.
    std::vector<std::wstring> Names(const std::wstring& name = {}) const;

  private:
    std::wstring widePath_;
};

/// `text` (UTF-16) as UTF-8, converted by the system.
std::string Utf8(const std::wstring& text);

/// The attributes of a file, by its full path; INVALID_FILE_ATTRIBUTES when it is not there.
DWORD AttributesOf(const std::wstring& path);

}  // namespace win32_testing
