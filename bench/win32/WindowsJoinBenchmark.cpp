// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the 2 GiB join through the window on Windows as a user runs it: four 512 MiB inputs, from
// the Alt+J key press until the completion prompt is on the display, against
// `cmd /c copy /b in1.mpg+in2.mpg+in3.mpg+in4.mpg out.mpg` of the same files into the same
// folder, timed from its start as a user starting it would see it: cmd's own start included.
// And the same join over an earlier file, which flushes its bytes to the disk before it lets that
// file go, where the join under a new name does not.
//
//   quillect_windows_join_bench [--rounds N] [--pause SECONDS] [--folder DIR]
//
// --pause waits before each timed copy, long enough for a machine that takes freed memory back
// to have taken back what the last copy's removed output held.
//
// scripts/bench-windows.sh runs it under Wine. The machine may take idle page cache and freed
// memory back behind a program's back, which slows whichever copy runs after another: so each
// timed copy reads its inputs again just before it starts, its output is removed right after,
// the copies take turns at going first, and one untimed copy comes before the rounds. A user
// waits for the typical round: the median is the figure to compare, printed with the fastest and
// the slowest.

#include <windows.h>

#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchmarkOptions.h"
#include "JoinInputs.h"
#include "JoinThroughWindow.h"
#include "QuitBenchmark.h"
#include "RoundTimes.h"
#include "app/Mpeg.h"
#include "toolkit/TApplication.h"
#include "win32/WindowsChildProcess.h"

namespace {

const std::string copyOutput = "out.mpg";

// Written data still on its way to the disk would be written beside the first rounds.
void flushToDisk(const std::string& name) {
    const HANDLE file = ::CreateFileW(std::filesystem::path(name).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !::FlushFileBuffers(file)) {
        quitBenchmark("cannot flush " + name);
    }
    ::CloseHandle(file);
}

// The join over an earlier file, which is on the disk as a file the user made long ago is.
double timeReplacingJoin() {
    std::ofstream(joinOutput, std::ios::binary | std::ios::trunc) << std::string(3 << 20, 'e');
    flushToDisk(joinOutput);
    return timeJoinThroughWindow(joinInputs, joinInputSize);
}

double timeCopy() {
    std::wstring sources;
    for (const std::string& name : joinInputs) {
        sources += (sources.empty() ? L"" : L"+") + std::filesystem::path(name).wstring();
    }
    const std::wstring commandLine =
        L"cmd /c copy /b " + sources + L" " + std::filesystem::path(copyOutput).wstring();
    const double elapsed = std::chrono::duration<double>(runCommandLine(commandLine)).count();
    if (std::filesystem::file_size(copyOutput) != joinInputs.size() * joinInputSize) {
        quitBenchmark("copy /b did not write every byte");
    }
    std::filesystem::remove(copyOutput);
    return elapsed;
}

void measure(int rounds, int pauseSeconds) {
    timeCopy();  // the first copy after the program starts pays for the memory taken back
    enum Copy { Join, CopyB, Replacing, Copies };
    const char* names[Copies] = {"join", "copy", "over"};
    std::vector<double> times[Copies];
    std::printf("4 x %ju MiB, page-cached, %d s before each copy\n", joinInputSize >> 20,
                pauseSeconds);
    std::printf("round  first  join s  copy s  over an earlier file s  join/copy\n");
    for (int round = 0; round < rounds; ++round) {
        double time[Copies] = {};
        for (int turn = 0; turn < Copies; ++turn) {
            const Copy copy = static_cast<Copy>((round + turn) % Copies);
            std::this_thread::sleep_for(std::chrono::seconds(pauseSeconds));
            readJoinInputs();
            time[copy] = copy == Join        ? timeJoinThroughWindow(joinInputs, joinInputSize)
                         : copy == Replacing ? timeReplacingJoin()
                                             : timeCopy();
            times[copy].push_back(time[copy]);
        }
        std::printf("%5d  %-5s  %6.3f  %6.3f  %22.3f  %9.2f\n", round + 1, names[round % Copies],
                    time[Join], time[CopyB], time[Replacing], time[Join] / time[CopyB]);
        std::fflush(stdout);
    }
    const auto summary = [&](const char* what, auto figure) {
        const double join = figure(times[Join]);
        const double copy = figure(times[CopyB]);
        std::printf(
            "%-8s join %.3f s, copy /b %.3f s, over an earlier file %.3f s, join/copy %.2f (%d "
            "rounds)\n",
            what, join, copy, figure(times[Replacing]), join / copy, rounds);
    };
    summary("fastest:", fastest);
    summary("median:", median);
    summary("slowest:", slowest);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 9;
    int pauseSeconds = 0;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillect-bench";
    BenchmarkOptions options;
    options.addInteger("rounds", "N", rounds, 1, "rounds of the 2 GiB join beside copy /b");
    options.addInteger("pause", "SECONDS", pauseSeconds, 0,
                       "seconds to wait before each timed copy");
    options.addPath("folder", "DIR", folder, "where the inputs are made and joined");
    options.parse(argc, argv);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    makeJoinInputs();  // before the window reads the folder
    for (const std::string& name : joinInputs) {
        flushToDisk(name);
    }

    toolkit::TApplication application;
    toolkit::Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowActive(Form1)) {
        quitBenchmark("the window did not become active");
    }
    std::printf("in %s\n", std::filesystem::current_path().string().c_str());
    measure(rounds, pauseSeconds);
    return 0;
}
