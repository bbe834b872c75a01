// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/JoinFiles.h"

#include <memory>
#include <utility>

#include "os/BlockSharing.h"
#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/FileIdentity.h"
#include "os/ReplacementFile.h"

namespace {

// The reason is taken as the call fails, before what the join opened is closed.
JoinError Failed(JoinStep step, std::string entry = {}) {
    return {step, std::move(entry), os::GetLastError()};
}

// Joining an entry into itself would replace it by a join that reads it. Only a file that exists
// can be an entry: a join under a new name looks at none of them, since each look costs a call
// of the system where many small files are joined.
std::optional<JoinError> OutputAmongEntries(const std::vector<std::string>& entries,
                                            const std::string& outputPath) {
    const auto output = os::IdentityOf(outputPath);
    if (!output) {
        return std::nullopt;
    }
    for (const std::string& entry : entries) {
        if (os::IdentityOf(entry) == output) {
            return JoinError{JoinStep::OutputIsAnEntry, entry, 0};
        }
    }
    return std::nullopt;
}

// An input is closed on every path out of its copy loop.
os::FileHandle OpenInput(const std::string& name) {
    return os::FileHandle(os::CreateFileA(name, os::GENERIC_READ, os::FILE_SHARE_READ, nullptr,
                                          os::OPEN_EXISTING, os::FILE_ATTRIBUTE_NORMAL,
                                          os::NoFile));
}

}  // namespace

std::string OutputName(const std::string& destination) {
    return destination + ".mpg";
}

std::optional<JoinError> JoinFiles(const std::vector<std::string>& entries,
                                   const std::string& outputName,
                                   const std::function<void()>& created,
                                   const std::string& temporaryPrefix) {
    // Where the current directory has been removed, the output is written nowhere else.
    const std::string outputPath = os::GetFullPathNameA(outputName);
    if (outputPath.empty()) {
        return Failed(JoinStep::CreateOutput);
    }
    if (auto refused = OutputAmongEntries(entries, outputPath)) {
        return refused;
    }
    os::ReplacementFile output(temporaryPrefix);
    if (!output.Create(outputPath)) {
        return Failed(JoinStep::CreateOutput);
    }
    created();
    if (!entries.empty()) {
        const auto buffer = std::make_unique<char[]>(CopyBufferSize);
        for (const std::string& entry : entries) {
            const os::FileHandle input = OpenInput(entry);
            if (!input.Valid()) {
                return Failed(JoinStep::OpenEntry, entry);
            }
            // What the file system can share of the entry's blocks takes no copy; the loop
            // copies the rest, and meets whatever fails there.
            os::ShareBlocks(input.Get(), output.Handle());
            // Only end of file ends an entry: a short read is just a smaller piece.
            for (;;) {
                const int bytesRead = os::ReadFile(input.Get(), buffer.get(), CopyBufferSize);
                if (bytesRead < 0) {
                    return Failed(JoinStep::ReadEntry, entry);
                }
                if (bytesRead == 0) {
                    break;
                }
                if (!os::WriteFile(output.Handle(), buffer.get(), bytesRead)) {
                    return Failed(JoinStep::WriteOutput);
                }
            }
        }
    }
    if (!output.Close()) {
        return Failed(JoinStep::WriteOutput);
    }
    if (!output.Commit()) {
        return Failed(JoinStep::CreateOutput);
    }
    return std::nullopt;
}
