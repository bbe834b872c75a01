// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The join as the user runs it, in the window Form1 shows: the entries in the join list, the
/// destination name "joined" typed, Alt+J pressed. Returns the seconds from the key press until
/// the completion prompt is on the display, which is then answered No. The output must hold
/// `inputBytes` for each entry; it is removed afterwards, unless `keepOutput`, which leaves it to
/// the caller. Quits the benchmark when the join does not complete.
double timeJoinThroughWindow(const std::vector<std::string>& entries, std::uintmax_t inputBytes,
                             bool keepOutput = false);

/// The join's output, "joined.mpg" in the current directory.
inline const std::string joinOutput = "joined.mpg";
