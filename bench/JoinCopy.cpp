// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JoinCopy.h"

#include <chrono>
#include <filesystem>

#include "JoinThroughWindow.h"
#include "QuitBenchmark.h"
#include "app/JoinFiles.h"
#include "os/LastError.h"

// Times JoinFiles by itself: the clock runs only around the call, so making the path absolute
// before it, and checking and removing the output after it, stay out of the figure.
double timeJoinCopy(const std::vector<std::string>& entries, std::uintmax_t inputBytes) {
    const std::string outputPath = std::filesystem::absolute(joinOutput).string();
    const auto start = std::chrono::steady_clock::now();
    const auto failure = JoinFiles(entries, outputPath, [] {});
    const auto end = std::chrono::steady_clock::now();
    // The size is looked up only when no failure came back; four entries of 512 MiB must give
    // exactly 2 GiB.
    if (failure || std::filesystem::file_size(joinOutput) != entries.size() * inputBytes) {
        quitBenchmark("the join's copy did not complete" +
                      (failure ? ": " + os::SystemErrorText(failure->reason) : std::string()));
    }
    std::filesystem::remove(joinOutput);
    return std::chrono::duration<double>(end - start).count();
}
