#pragma once

#include <algorithm>
#include <vector>

// What the benchmarks make of their rounds' times. Noise on a busy machine only ever adds time:
// the fastest round is the figure to compare, the median beside it shows how far the rest spread.

inline double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
