// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "os/LastError.h"
#include "os/posix/KnownCurrentDirectory.h"
#include "os/posix/PathAt.h"
#include "os/posix/PathRuns.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

std::optional<std::string>& Kept() {
    static std::optional<std::string> kept;
    return kept;
}

}  // namespace

void RememberCurrentDirectory(const std::string& path) {
    Kept() = path;
}

// Taken only while it still leads to the current directory: a few calls, where the system's own
// report would read every folder above it.
std::optional<std::string> KnownCurrentDirectory() {
    const std::optional<std::string>& kept = Kept();
    struct stat here{};
    struct stat there{};
    if (!kept || ::stat(".", &here) != 0 || !StatAt(*kept, there, true) ||
        here.st_dev != there.st_dev || here.st_ino != there.st_ino) {
        return std::nullopt;
    }
    return kept;
}

std::string GetCurrentDirectoryA() {
    if (std::optional<std::string> known = KnownCurrentDirectory()) {
        return *known;
    }
    // A deep folder can exceed any fixed size: grow until the path fits.
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            SetLastError(errno);
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    std::string path = buffer.data();
    if (!FitsOneCall(path.size())) {
        RememberCurrentDirectory(path);  // so that it is rebuilt once, not at every call
    }
    return path;
}

bool SetCurrentDirectoryA(const std::string& path) {
    if (path.empty() || SyscallsInForce().chdir(path.c_str()) != 0) {
        SetLastError(path.empty() ? ENOENT : errno);
        return false;
    }
    return true;
}

}  // namespace os
