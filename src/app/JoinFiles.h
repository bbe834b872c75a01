// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The join's copy: the entries' bytes, one after another, into a file that takes the output's
// place only once it is complete. The Join button's handler reads the controls and tells the
// user; this is what it runs in between, and what the benchmarks time apart from the window.

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What a join that did not complete failed at.
enum class JoinStep {
    CreateOutput,  // creating the output's temporary file, or giving it the output's name
    OpenEntry,
    ReadEntry,
    WriteOutput,  // a write into the output, or its close, which writes what was held back
};

struct JoinError {
    JoinStep step;
    std::string entry;  // the entry it failed on, for OpenEntry and ReadEntry
    int reason;         // the system's code for why
};

/// Writes the bytes of `entries`, in list order, into a new file that replaces what is under
/// `outputPath` once every byte is written, and only then; `created` runs once the file is
/// created, before the first byte is copied. Each entry is read to its end in requests of
/// CopyBufferSize bytes through one buffer. Returns nothing once the output has the join; else
/// what failed, with everything it opened closed and the output left as it was.
std::optional<JoinError> JoinFiles(const std::vector<std::string>& entries,
                                   const std::string& outputPath,
                                   const std::function<void()>& created);
