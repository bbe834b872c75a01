// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens a folder of 20,000 files (1,000 of them MPEG files) in the window on an X display (the
// session's, or else a virtual one with a window manager), as a user does with Enter in the folder
// list, until its file list is filled and painted, and compares the time with `ls -f` listing the
// same folder, side by side round by round. Also tells what a second
// reading of the folder, one per control, would add.
//
//   quillect_folder_bench [--rounds N] [--folder DIR]

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "BenchmarkOptions.h"
#include "RoundTimes.h"
#include "app/Mpeg.h"
#include "linux/ChildProcess.h"
#include "linux/VirtualDisplay.h"
#include "os/DirectorySearch.h"
#include "toolkit/TApplication.h"

namespace {

constexpr int fileCount = 20000;
constexpr int mpegEvery = 20;  // one file in 20 is an MPEG file
const std::string bigFolder = "big";

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void makeFolder() {
    std::filesystem::create_directories(bigFolder);
    std::error_code ignored;
    const auto present = std::distance(std::filesystem::directory_iterator(bigFolder, ignored),
                                       std::filesystem::directory_iterator());
    if (present == fileCount) {
        return;
    }
    std::filesystem::remove_all(bigFolder);
    std::filesystem::create_directories(bigFolder);
    for (int i = 0; i < fileCount; ++i) {
        char name[64];
        // Mixed letter case and a spread of names, as a camera or a download folder has.
        std::snprintf(name, sizeof name, "%s/%s-%05d.%s", bigFolder.c_str(),
                      i % 3 == 0 ? "Clip" : "clip", (i * 7919) % 100000,
                      i % mpegEvery == 0 ? (i % 40 == 0 ? "MPG" : "mpeg") : "dat");
        const int fd = ::open(name, O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            quitBenchmark(std::string("cannot make ") + name);
        }
        ::close(fd);
    }
}

double timeLs() {
    return milliseconds(runProgram({"ls", "-f", bigFolder}, "/dev/null"));
}

int rowOf(const std::string& name) {
    const toolkit::TStrings* items = Form1->DirectoryListBox1->Items();
    for (int row = items->Count() - 1; row >= 0; --row) {
        if (items->Strings(row) == name) {
            return row;
        }
    }
    quitBenchmark("no entry " + name + " in the folder list");
}

// Highlights an entry of the folder list and presses Enter on it; returns the time from the
// key to the painted file list.
double open(int row) {
    Form1->DirectoryListBox1->SetItemIndex(row);
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    QTest::keyClick(Form1->DirectoryListBox1, Qt::Key_Return);
    Form1->FileListBox1->viewport()->repaint();
    return milliseconds(Clock::now() - start);
}

double timeOpenBigFolder(const std::string& parent) {
    const double elapsed = open(rowOf(bigFolder));
    if (Form1->FileListBox1->Items()->Count() != fileCount / mpegEvery ||
        Form1->FileListBox1->Directory() != parent + "/" + bigFolder) {
        quitBenchmark("the folder was not shown: " +
                      std::to_string(Form1->FileListBox1->Items()->Count()) + " files");
    }
    open(Form1->DirectoryListBox1->ItemIndex() - 1);  // back up, not timed
    return elapsed;
}

double timeOneReading() {
    std::vector<os::DirectoryEntry> entries;
    const auto start = Clock::now();
    os::ListDirectory(bigFolder, entries);
    return milliseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillect-folder-bench";
    BenchmarkOptions options;
    options.addInteger("rounds", "N", rounds, 1, "rounds of opening the folder beside ls -f");
    options.addPath("folder", "DIR", folder, "where the folder of 20,000 files is made");
    options.parse(argc, argv);
    const std::string display = useXDisplay();
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    makeFolder();
    folder = std::filesystem::current_path();

    toolkit::TApplication application;
    toolkit::Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        quitBenchmark("the window was not shown on " + display);
    }
    std::printf("in %s, on %s\n", folder.c_str(), display.c_str());

    // One round of each first, so that both find the folder and the fonts in the caches.
    timeLs();
    timeOpenBigFolder(folder.string());

    std::vector<double> opens, lists, ratios, readings;
    std::printf("round  open ms  ls -f ms  open/ls\n");
    for (int round = 0; round < rounds; ++round) {
        const double ls = timeLs();
        const double opened = timeOpenBigFolder(folder.string());
        readings.push_back(timeOneReading());
        opens.push_back(opened);
        lists.push_back(ls);
        ratios.push_back(opened / ls);
        std::printf("%5d  %7.2f  %8.2f  %7.2f\n", round + 1, opened, ls, opened / ls);
    }
    std::printf("median open %.2f ms, median ls -f %.2f ms, median ratio open/ls %.2f\n",
                median(opens), median(lists), median(ratios));
    std::printf("one more reading of the folder, as a second control would make: %.2f ms\n",
                median(readings));
    return 0;
}
