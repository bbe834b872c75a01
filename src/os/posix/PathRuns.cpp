// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/PathRuns.h"

#include <limits.h>

#include <algorithm>

namespace os {

// Measures paths against PATH_MAX, which counts the terminator, and cuts longer ones at slashes
// into pieces below it.
bool FitsOneCall(std::size_t length) {
    return length < PATH_MAX;
}

std::vector<std::string> RunsOf(const std::string& path) {
    std::vector<std::string> runs;
    std::size_t start = 0;
    if (path.starts_with('/')) {
        runs.emplace_back("/");
        start = 1;
    }
    while (start < path.size()) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            // From start 1 with a PATH_MAX of 4096, the last slash at or before 4096 ends a run of
            // at most 4095 bytes.
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start) {
                end = std::min(path.find('/', start), path.size());
            }
        }
        // Nothing lies between doubled slashes.
        if (end > start) {
            runs.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return runs;
}

}  // namespace os
