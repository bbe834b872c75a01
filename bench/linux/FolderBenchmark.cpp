// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Big folders on an X display (the session's, or else a virtual one with a window manager):
// the window started in a folder of many MPEG files until its file list is painted, and the same
// folder entered from the folder list (Enter on its entry) until the window is painted again;
// each beside a bare QListWidget filled with the same names, read from the same folder. Three
// folders: plain names, the same with as many other files beside them, and names of 255 bytes.
// Every measurement runs in a process of its own, the two taking turns at going first, so that
// each round's peak memory (VmHWM) is that measurement's alone.
//
//   quillect_folder_bench [--rounds N] [--files N] [--folder DIR]
//
// --measure KIND and --in DIR are the benchmark's call of itself for one measurement.

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchmarkOptions.h"
#include "RoundTimes.h"
#include "app/Mpeg.h"
#include "linux/ChildProcess.h"
#include "linux/VirtualDisplay.h"
#include "toolkit/TApplication.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string bigFolder = "big";  // in each case's folder, which holds nothing else

struct FolderCase {
    const char* name;
    bool othersBeside;  // as many files that are no MPEG files beside them
    bool longNames;     // names of 255 bytes
};

constexpr FolderCase folderCases[] = {
    {"plain", false, false},
    {"others", true, false},
    {"long", false, true},
};

// What one process measures.
enum class Kind { ProgramStart, ProgramEnter, BareStart, BareEnter };

long long nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Mixed letter case and a spread of numbers, as a camera's or a download folder's names have;
// long names share a long title, as a series does, so that their order is told late.
std::string fileName(const FolderCase& c, int i, bool mpeg) {
    char number[32];
    std::snprintf(number, sizeof number, "%s-%06d", i % 3 == 0 ? "Clip" : "clip",
                  (i * 7919) % 1000000);
    const std::string extension = mpeg ? (i % 4 == 0   ? ".MPG"
                                          : i % 2 == 0 ? ".mpeg"
                                                       : ".mpg")
                                       : ".dat";
    if (!c.longNames) {
        return number + extension;
    }
    std::string title = i % 2 == 0 ? "The-Long-Series-" : "the-long-series-";
    while (title.size() + std::strlen(number) + extension.size() < 255) {
        title += "episode-";
    }
    title.resize(255 - std::strlen(number) - extension.size());
    return title + number + extension;
}

void makeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        quitBenchmark("cannot make " + path);
    }
    ::close(fd);
}

// Made once: a folder that has the files already is kept for the next run.
void makeCase(const FolderCase& c, int files) {
    const std::filesystem::path big = std::filesystem::path(c.name) / bigFolder;
    const long expected = c.othersBeside ? 2L * files : files;
    std::error_code ignored;
    if (std::distance(std::filesystem::directory_iterator(big, ignored),
                      std::filesystem::directory_iterator()) == expected) {
        return;
    }
    std::filesystem::remove_all(c.name);
    std::filesystem::create_directories(big);
    for (int i = 0; i < files; ++i) {
        makeFile((big / fileName(c, i, true)).string());
        if (c.othersBeside) {
            makeFile((big / fileName(c, i, false)).string());
        }
    }
}

long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Until the window is on the display and painted, without the fixed sleeps of QTest's waits.
void waitUntilShown(QWidget* window) {
    window->show();
    while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Painted now and on the display: the X server has drawn what the window sent it.
void paintNow(QWidget* widget) {
    widget->repaint();
    QGuiApplication::sync();
}

bool isMpegName(const char* name) {
    const std::string_view n(name);
    const auto endsWith = [&n](std::string_view suffix) {
        if (n.size() < suffix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(n[n.size() - suffix.size() + i])) !=
                suffix[i]) {
                return false;
            }
        }
        return true;
    };
    return endsWith(".mpg") || endsWith(".mpeg");
}

// The bare list's filling: the folder read once, its MPEG files' names in the order found.
void fillBareList(QListWidget& list, const std::string& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        quitBenchmark("cannot read " + folder);
    }
    QStringList names;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_type == DT_REG && entry->d_name[0] != '.' && isMpegName(entry->d_name)) {
            names.append(QString::fromUtf8(entry->d_name));
        }
    }
    ::closedir(directory);
    list.clear();
    list.addItems(names);
}

// One measurement, in this process: prints when the window was painted (nanoseconds of the
// steady clock, which the starting process shares), how long entering took, and the peak memory.
int measure(Kind kind, const std::string& folder) {
    long long entering = 0;
    if (kind == Kind::ProgramStart || kind == Kind::ProgramEnter) {
        std::filesystem::current_path(folder);
        toolkit::TApplication application;
        toolkit::Application->CreateForm(Form1);
        waitUntilShown(Form1);
        Form1->FocusFirstControl();
        paintNow(Form1);
        if (kind == Kind::ProgramEnter) {
            toolkit::TDirectoryListBox* folders = Form1->DirectoryListBox1;
            const int row = folders->count() - 1;
            if (folders->Items()->Strings(row) != bigFolder) {
                quitBenchmark("no entry " + bigFolder + " in the folder list");
            }
            folders->SetItemIndex(row);
            QCoreApplication::processEvents();
            const auto start = Clock::now();
            QTest::keyClick(folders, Qt::Key_Return);
            paintNow(Form1);
            entering = (Clock::now() - start).count();
            if (Form1->FileListBox1->Items()->Count() == 0) {
                quitBenchmark("the folder was not entered");
            }
        }
        std::printf("%lld %lld %ld %d\n", nanosecondsNow(), entering, peakKiB(),
                    Form1->FileListBox1->Items()->Count());
        delete Form1;
        Form1 = nullptr;
        return 0;
    }
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QListWidget list;
    list.resize(181, 251);  // the file list's size at the design density
    // Rows of one height, as the program's lists have: with rows of their own heights, Qt
    // measures every row before it paints, which takes longer than all the program does.
    list.setUniformItemSizes(true);
    if (kind == Kind::BareStart) {
        fillBareList(list, folder);
        waitUntilShown(&list);
        paintNow(&list);
    } else {
        waitUntilShown(&list);
        paintNow(&list);
        const auto start = Clock::now();
        fillBareList(list, folder + "/" + bigFolder);
        paintNow(&list);
        entering = (Clock::now() - start).count();
    }
    std::printf("%lld %lld %ld %d\n", nanosecondsNow(), entering, peakKiB(), list.count());
    return 0;
}

struct Measured {
    double ms;
    double peakMiB;
    int listed;
};

Measured measureInAProcessOfItsOwn(Kind kind, const std::string& folder) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string result = "measured.txt";
    const long long started = nanosecondsNow();
    runProgram({self, "--measure", std::to_string(static_cast<int>(kind)), "--in", folder}, result);
    long long painted = 0;
    long long entering = 0;
    long peak = 0;
    int listed = 0;
    std::ifstream in(result);
    if (!(in >> painted >> entering >> peak >> listed)) {
        quitBenchmark("the measurement in " + folder + " failed");
    }
    const bool starting = kind == Kind::ProgramStart || kind == Kind::BareStart;
    return {(starting ? painted - started : entering) / 1e6, peak / 1024.0, listed};
}

struct Series {
    std::vector<double> ms, peakMiB;
};

void printSeries(const char* what, const Series& s) {
    std::printf("  %-8s %8.1f ms (%.1f to %.1f)  peak %6.1f MiB (%.1f to %.1f)\n", what,
                median(s.ms), fastest(s.ms), slowest(s.ms), median(s.peakMiB), fastest(s.peakMiB),
                slowest(s.peakMiB));
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 9;
    int files = 100000;
    int measureKind = -1;
    std::filesystem::path in;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillect-folder-bench";
    BenchmarkOptions options;
    options.addInteger("rounds", "N", rounds, 1, "rounds of each measurement beside the bare list");
    options.addInteger("files", "N", files, 1, "MPEG files in each big folder");
    options.addPath("folder", "DIR", folder, "where the big folders are made, and kept");
    options.addInteger("measure", "KIND", measureKind, -1,
                       "the benchmark's call of itself: one measurement of KIND");
    options.addPath("in", "DIR", in, "the benchmark's call of itself: the folder it starts in");
    options.parse(argc, argv);
    if (measureKind >= 0) {
        return measure(static_cast<Kind>(measureKind), in.string());
    }
    const std::string display = useXDisplay();
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    for (const FolderCase& c : folderCases) {
        makeCase(c, files);
    }
    folder = std::filesystem::current_path();
    std::printf("in %s, on %s, %d MPEG files a folder, %d rounds\n", folder.c_str(),
                display.c_str(), files, rounds);

    for (const FolderCase& c : folderCases) {
        const std::string caseFolder = (folder / c.name).string();
        const std::string big = caseFolder + "/" + bigFolder;
        struct Measurement {
            const char* what;
            Kind program;
            Kind bare;
            std::string where;
        };
        const Measurement measurements[] = {
            {"start-up", Kind::ProgramStart, Kind::BareStart, big},
            {"entering", Kind::ProgramEnter, Kind::BareEnter, caseFolder},
        };
        for (const Measurement& m : measurements) {
            // One of each first, so that both find the folder and the fonts in the caches.
            measureInAProcessOfItsOwn(m.program, m.where);
            measureInAProcessOfItsOwn(m.bare, m.where);
            Series program, bare;
            std::vector<double> ratios;
            for (int round = 0; round < rounds; ++round) {
                Measured p{}, b{};
                if (round % 2 == 0) {
                    p = measureInAProcessOfItsOwn(m.program, m.where);
                    b = measureInAProcessOfItsOwn(m.bare, m.where);
                } else {
                    b = measureInAProcessOfItsOwn(m.bare, m.where);
                    p = measureInAProcessOfItsOwn(m.program, m.where);
                }
                if (p.listed != b.listed || p.listed != files) {
                    quitBenchmark("listed " + std::to_string(p.listed) + " and " +
                                  std::to_string(b.listed) + " files in " + m.where);
                }
                program.ms.push_back(p.ms);
                program.peakMiB.push_back(p.peakMiB);
                bare.ms.push_back(b.ms);
                bare.peakMiB.push_back(b.peakMiB);
                ratios.push_back(p.ms / b.ms);
            }
            std::printf("%s, %s:\n", c.name, m.what);
            printSeries("program", program);
            printSeries("bare", bare);
            std::printf("  program / bare: time %.2f (median of rounds %.2f), peak %.2f\n",
                        median(program.ms) / median(bare.ms), median(ratios),
                        median(program.peakMiB) / median(bare.peakMiB));
            std::fflush(stdout);
        }
    }
    return 0;
}
