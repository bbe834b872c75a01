// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A path longer than the system takes in one call (PATH_MAX with its terminator) still leads
// somewhere: it is followed a run of whole folders at a time, each short enough for one call.

#include <string>
#include <vector>

namespace os {

/// True when one call of the system takes a path of `length` bytes.
bool FitsOneCall(std::size_t length);

/// The runs `path` is followed by, in order: "/" first for an absolute path, then runs of whole
/// names, each short enough for one call where its names are. A single name too long for any
/// call is a run of its own, which the system then refuses.
std::vector<std::string> RunsOf(const std::string& path);

}  // namespace os
