// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A folder as the clean-up of abandoned temporary files sees it on POSIX
// (AbandonedTemporaryFiles.h). The writer holds its temporary file with an exclusive flock() lock,
// which the kernel drops with the writer's last descriptor, however it ends: the clean-up removes a
// file only while a lock of its own on it keeps any writer away.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "os/posix/LockTable.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

class AbandonedFilesIn {
  public:
    struct Candidate {
        std::string name;
        struct stat named{};  // as the look before it is opened found it
    };

    /// `folder`, of any length, whose temporary files' names begin with `namePrefix`.
    AbandonedFilesIn(const std::string& folder, std::string namePrefix);

    std::vector<Candidate> Candidates();
    bool MayBeAbandoned(Candidate& candidate) const;
    UniqueDescriptor Open(const Candidate& candidate) const;
    bool IsAbandoned(const UniqueDescriptor& opened, const Candidate& candidate) const;
    void Remove(const UniqueDescriptor& opened, const Candidate& candidate) const;

  private:
    int Folder() const;

    std::string namePrefix_;
    UniqueDirectory listing_;  // the folder, open: its entries are reached through it
    std::optional<FileIds> lockedHere_;
};

}  // namespace os
