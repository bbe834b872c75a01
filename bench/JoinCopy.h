// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The join's copy alone, as the Join button's handler runs it but without the window: the
/// entries into the join's output (JoinThroughWindow.h), under a new name where the caller left
/// none there. Returns the seconds from the call until the output has the join. The output must
/// hold `inputBytes` for each entry; it is removed afterwards. Quits the benchmark when the copy
/// does not complete.
double timeJoinCopy(const std::vector<std::string>& entries, std::uintmax_t inputBytes);
