// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchmarkName.h"

#include <errno.h>  // program_invocation_short_name

std::string benchmarkName() {
    return program_invocation_short_name;
}
