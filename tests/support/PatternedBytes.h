// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

/// `size` bytes in which a byte lost, doubled or moved by a block shows: every byte differs
/// from its neighbours, and the pattern shifts every 977 bytes. `seed` tells contents apart.
inline std::string patternedBytes(std::size_t size, int seed = 0) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<char>(static_cast<std::size_t>(seed) + i * 131 + i / 977);
    }
    return data;
}

}  // namespace testing_support
