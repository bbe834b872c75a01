// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/JoinFiles.h"

#include <memory>
#include <utility>

#include "ProgramIdentity.h"
#include "app/Mpeg.h"
#include "os/BlockSharing.h"
#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/ReplacementFile.h"

namespace {

// The reason is taken as the call fails, before what the join opened is closed.
JoinError Failed(JoinStep step, std::string entry = {}) {
    return {step, std::move(entry), os::GetLastError()};
}

// An input is closed on every path out of its copy loop.
os::FileHandle OpenInput(const std::string& name) {
    return os::FileHandle(os::CreateFileA(name, os::GENERIC_READ, os::FILE_SHARE_READ, nullptr,
                                          os::OPEN_EXISTING, os::FILE_ATTRIBUTE_NORMAL,
                                          os::NoFile));
}

}  // namespace

std::optional<JoinError> JoinFiles(const std::vector<std::string>& entries,
                                   const std::string& outputPath,
                                   const std::function<void()>& created) {
    os::ReplacementFile output(QUILLECT_TEMPORARY_PREFIX);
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
