// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "support/toolkit/DirectoryListBoxTest.h"

// A folder the list cannot enter: the system's code for why, and the message the list raises for
// it. A code whose number is one system's own stands with that system's cases.
struct OpenFailure {
    const char* name;
    int error;
    const char* message;
};

inline void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.name;
}

class DirectoryListBoxFailureTest : public DirectoryListBoxTest,
                                    public ::testing::WithParamInterface<OpenFailure> {};
