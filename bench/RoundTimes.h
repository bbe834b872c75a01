// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <vector>

// What the benchmarks make of their rounds' times. A user waits for the typical round: the median
// is the figure to compare, with the fastest and the slowest beside it to show the spread.

inline double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

inline double slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
