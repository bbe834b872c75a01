// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A join that a test runs in a process of its own, the program's own join (JoinFiles): the input
// joined into a replacement of the target. Well under way, with part of the input written and the
// rest still to write, it says so on its output and waits; once its input closes, it writes the
// rest and completes the join. A test may end it before that, as a user or a power cut ends a
// program.
//
//   quillect_test_joiner INPUT TARGET TEMPORARY-PREFIX

#include <cstdio>

#include "app/JoinFiles.h"
#include "os/LastError.h"
#include "support/joiner/StopWellUnderWay.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: quillect_test_joiner INPUT TARGET TEMPORARY-PREFIX\n", stderr);
        return 2;
    }
    const testing_support::StopWellUnderWay stop(512 * 1024);
    if (const auto failure = JoinFiles({argv[1]}, argv[2], [] {}, argv[3])) {
        std::fprintf(stderr, "cannot join: %s\n", os::SystemErrorText(failure->reason).c_str());
        return 1;
    }
    return 0;
}
