// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small program built with the release's flags, for hardening-check to read beside the packaged
// one: what these flags give any program, the stack protector's guard of a buffer on the stack
// among it.
#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int, char** arguments) {
    char name[64];
    const std::size_t length = std::min(std::strlen(arguments[0]), sizeof name - 1);
    std::memcpy(name, arguments[0], length);
    name[length] = '\0';
    std::puts(name);
    return 0;
}
