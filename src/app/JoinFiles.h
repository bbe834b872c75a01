// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The join as a unit of its own, without the window: the output's name, its full path, the
// refusal of an output that is one of the entries, and the copy of the entries' bytes, one after
// another, into a file that takes the output's place only once it is complete. The Join button's
// handler reads the controls, runs this and tells the user what became of it; the benchmarks and
// the tests' joiner run it without the window.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ProgramIdentity.h"

/// The size of the join's one transfer buffer and of every read request it makes. The copy keeps
/// to these small requests, and to one small heap block, whatever the inputs' size: the file
/// layer under it reads ahead and writes behind in blocks of os::FileBlockSize (128 KiB), so
/// that most requests are served from memory without a system call of their own. An entry ends
/// at end of file alone, never at a shorter read.
inline constexpr int CopyBufferSize = 8192;

/// The name a join writes: the destination name as typed, with ".mpg" appended even where it
/// ends so already. A folder part stays part of it.
std::string OutputName(const std::string& destination);

/// What a join that did not complete failed at.
enum class JoinStep {
    CreateOutput,     // expanding the output's name, creating its temporary file, or giving it
                      // the output's name
    OutputIsAnEntry,  // the output is one of the entries, under whatever name or link
    OpenEntry,
    ReadEntry,
    WriteOutput,  // a write into the output, or its close, which writes what was held back
};

struct JoinError {
    JoinStep step;
    std::string entry;  // the entry it failed on, for OutputIsAnEntry, OpenEntry and ReadEntry
    int reason;         // the system's code for why; 0 for OutputIsAnEntry
};

/// Writes the bytes of `entries`, in list order, into a new file that replaces what is under
/// `outputName` once every byte is written, and only then. The name is expanded against the
/// current directory, and so is each entry, as it is opened. An output that is one of the
/// entries is refused before anything is created. `created` runs once the output's file is
/// created, before the first entry is opened. Each entry is read to its end in requests of
/// CopyBufferSize bytes through one buffer. A temporary file that needs a name is given one that
/// begins with `temporaryPrefix`. Returns nothing once the output has the join; else what failed,
/// with everything it opened closed and what was under the output's name left as it was.
std::optional<JoinError> JoinFiles(const std::vector<std::string>& entries,
                                   const std::string& outputName,
                                   const std::function<void()>& created,
                                   const std::string& temporaryPrefix = QUILLECT_TEMPORARY_PREFIX);
