// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/NewBlocks.h"

#include <exception>

#include "QuitBenchmark.h"
#include "support/linux/FileExtents.h"

// Gets the file's extent map and hands on only the bytes it counts as the file's own; a missing
// map gives an empty result, and an exception's message ends the benchmark.
std::optional<std::uintmax_t> newBlockBytes(const std::string& path) {
    try {
        const std::optional<testing_support::FileExtents> extents =
            testing_support::extentsOf(path);
        if (!extents) {
            return std::nullopt;
        }
        return extents->own;
    } catch (const std::exception& error) {
        quitBenchmark(error.what());
    }
}
