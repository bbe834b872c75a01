// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The file layer used as the join uses it: its inputs opened for reading with read sharing, its
// output without sharing, both read and written in requests of their own sizes. It names none of
// the constants that <windows.h> turns into macros, so that Windows cases may include it after
// that header once the layer's own headers are in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "os/FileApi.h"

namespace testing_support {

/// Opens `name` as the join opens its inputs.
os::File openForReading(const std::string& name);

/// Opens `name` as the join opens its output: for reading and writing, without sharing, by the
/// creation rule `creation`, CREATE_ALWAYS unless given.
os::File createForWriting(const std::string& name);
os::File createForWriting(const std::string& name, std::uint32_t creation);

/// Writes `data` in requests of the sizes in `requests`, taken in turn; returns how many bytes
/// were taken before a WriteFile failed, all of them when none did.
std::size_t writeInRequests(os::File file, const std::string& data,
                            const std::vector<std::size_t>& requests = {8192});

/// Reads to the end in requests of the sizes in `requests`, taken in turn, as a test expects: a
/// failed read fails the test.
std::string readInRequests(os::File file, const std::vector<std::size_t>& requests = {8192});

}  // namespace testing_support
