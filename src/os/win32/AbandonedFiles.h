// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A folder as the clean-up of abandoned temporary files sees it on Windows
// (AbandonedTemporaryFiles.h). The writer holds its temporary file open without sharing until it
// has renamed it. The system closes a process's handles however it ends, so opening it without
// sharing succeeds only once no one holds it; on a network share the server keeps the sharing of
// every client's opens.

#include <string>
#include <vector>

#include "os/win32/UniqueHandle.h"

namespace os::win32 {

class AbandonedFilesIn {
  public:
    struct Candidate {
        std::wstring path;
        unsigned long attributes = 0;  // as the folder's search found them
    };

    /// `folder`, a full path ending in its separator, whose temporary files' names begin with
    /// `namePrefix`, which is `wideNamePrefix` in UTF-16.
    AbandonedFilesIn(const std::wstring& folder, std::wstring wideNamePrefix,
                     std::string namePrefix);

    std::vector<Candidate> Candidates() const;
    bool MayBeAbandoned(const Candidate& candidate) const;
    UniqueHandle Open(const Candidate& candidate) const;
    bool IsAbandoned(const UniqueHandle& opened, const Candidate& candidate) const;
    void Remove(const UniqueHandle& opened, const Candidate& candidate) const;

  private:
    std::wstring folder_;  // as the wide file functions take it
    std::wstring wideNamePrefix_;
    std::string namePrefix_;
};

}  // namespace os::win32
