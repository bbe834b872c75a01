// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TemporaryKinds.h"

namespace testing_support {

// Turns a kind into text for test output, its value indexing the table, whose order must match the
// enumeration's: Named, value 4, takes the fifth entry.
const char* nameOf(TemporaryKind kind) {
    static const char* const names[] = {"Unnamed", "RefusedAsUnsupported", "RefusedAsFolder",
                                        "RefusedAsInvalid", "Named"};
    return names[static_cast<int>(kind)];
}

void PrintTo(TemporaryKind kind, std::ostream* out) {
    *out << nameOf(kind);
}

}  // namespace testing_support
