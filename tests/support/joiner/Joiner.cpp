// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A join that a test runs in a process of its own, through the file layer as the program's join
// does: the input copied into a replacement of the target in the join's requests. Well under way,
// with part of the input written and the rest still to write, it says so on its output and waits;
// once its input closes, it writes the rest and completes the join. A test may end it before that,
// as a user or a power cut ends a program.
//
//   quillect_test_joiner INPUT TARGET TEMPORARY-PREFIX

#include <cstdio>
#include <memory>
#include <string>

#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/ReplacementFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: quillect_test_joiner INPUT TARGET TEMPORARY-PREFIX\n", stderr);
        return 2;
    }
    os::ReplacementFile output(argv[3]);
    if (!output.Create(os::GetFullPathNameA(argv[2]))) {
        std::fprintf(stderr, "cannot create: %s\n",
                     os::SystemErrorText(os::GetLastError()).c_str());
        return 1;
    }
    os::FileHandle input(os::CreateFileA(argv[1], os::GENERIC_READ, os::FILE_SHARE_READ, nullptr,
                                         os::OPEN_EXISTING, os::FILE_ATTRIBUTE_NORMAL, os::NoFile));
    const auto buffer = std::make_unique<char[]>(8192);
    constexpr long long wellUnderWay = 512 * 1024;
    long long written = 0;
    bool announced = false;
    const auto announceAndWait = [&announced] {
        std::puts("under way");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        announced = true;
    };
    int read;
    while ((read = os::ReadFile(input.Get(), buffer.get(), 8192)) > 0) {
        if (!os::WriteFile(output.Handle(), buffer.get(), read)) {
            return 1;
        }
        written += read;
        if (!announced && written >= wellUnderWay) {
            announceAndWait();
        }
    }
    input.Close();
    if (read < 0) {
        return 1;
    }
    if (!announced) {
        announceAndWait();
    }
    return output.Close() && output.Commit() ? 0 : 1;
}
