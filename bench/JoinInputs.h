// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The inputs of the large join: four files of random bytes, which no file system compresses or
// shares, in the current directory.

/// 512 MiB each: whole blocks of any file system, so that a join can share every block of each;
/// a benchmark may make them a few bytes longer, past whole blocks.
inline std::uintmax_t joinInputSize = std::uintmax_t{512} << 20;
inline const std::vector<std::string> joinInputs{"in1.mpg", "in2.mpg", "in3.mpg", "in4.mpg"};

/// Makes the inputs that are missing or of another size.
void makeJoinInputs();

/// Reads the inputs through in reads of `blockSize`, so that a copy after it finds them in the
/// page cache, however much of it the machine took back meanwhile.
void readJoinInputs(std::size_t blockSize = std::size_t{1} << 20);
