// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuitBenchmark.h"

#include <cstdio>
#include <cstdlib>

#include "BenchmarkName.h"

void quitBenchmark(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", benchmarkName().c_str(), why.c_str());
    std::exit(1);
}
