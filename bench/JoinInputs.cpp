// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JoinInputs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "QuitBenchmark.h"

// Prepares the join's input files and reads them through, both by the names in joinInputs. Making
// them comes first, since reading quits on a file it cannot open. A file that already has
// joinInputSize bytes is kept by its size alone, its content not looked at.
void makeJoinInputs() {
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> block((1 << 20) / sizeof(std::uint64_t));
    for (const std::string& name : joinInputs) {
        if (std::filesystem::exists(name) && std::filesystem::file_size(name) == joinInputSize) {
            continue;
        }
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        for (std::uintmax_t written = 0; written < joinInputSize;) {
            for (auto& word : block) {
                word = random();
            }
            // The last piece is cut to what is left: for 512 MiB and 5 bytes, 512 blocks of 1 MiB
            // are followed by a piece of 5 bytes.
            const std::uintmax_t piece =
                std::min<std::uintmax_t>(block.size() * 8, joinInputSize - written);
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(piece));
            written += piece;
        }
        if (!out) {
            quitBenchmark("cannot write " + name);
        }
    }
}

void readJoinInputs(std::size_t blockSize) {
    std::vector<char> buffer(blockSize);
    for (const std::string& name : joinInputs) {
        std::FILE* file = std::fopen(name.c_str(), "rb");
        if (file == nullptr) {
            quitBenchmark("cannot read " + name);
        }
        // Unbuffered, each read is one of the system's own, of the size asked.
        std::setvbuf(file, nullptr, _IONBF, 0);
        // A short read, at the end of the file or on an error, ends the loop.
        while (std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size()) {
        }
        std::fclose(file);
    }
}
