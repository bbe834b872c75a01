// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times joins through the window as a user runs them, on an X display (the session's, or else a
// virtual one with a window manager): from the Alt+J key press until the completion prompt is on
// the display.
//
// A small join first: four inputs of a few bytes each, where what the user waits for is the
// window's own work around the copy; `cat` of the same files beside it, and the join's copy alone
// (JoinFiles, which the Join button's handler runs), without the window. Then four 512 MiB files,
// against `cat` of the same files into the same folder, against the plainest loop that sees every
// byte (one thread reading each input into one 128 KiB buffer and writing it out again), and
// against a floor no such loop can go below. Page-cached, the write floor: as many bytes written
// into the same folder by one thread in 128 KiB writes from one buffer, reading nothing, since
// buffered writes to one file go one at a time. With cold caches, the read floor: the inputs read
// in 128 KiB reads, writing nothing. `cat` moves the bytes from file to file inside the system and
// never copies them into its own memory, which the join, and the loop, must. The join's copy alone
// is timed beside them too. Last, how much a join grows the program's memory, each in a process of
// its own, for no input, 2 GiB and 8 GiB.
//
// A join that replaces an earlier file puts its bytes on the disk before it lets that file go;
// one under a new name does not. --synced-rounds times the 2 GiB join over an earlier file
// against `cat … > new && sync new` of the same bytes, against the join under a new name, and
// against that join followed by a sync of its output: what syncing a new name too would cost.
// The small join is timed over an earlier file too.
//
// Where the file system shares blocks between files (btrfs, XFS), a join of inputs of whole blocks
// shares theirs with the output instead of copying them, as `cat` does through copy_file_range;
// after the 2 GiB rounds, one more join and one more `cat` say how many new blocks the output took
// on the disk. --unaligned makes each input 1000 bytes longer, past whole blocks. --file-systems
// makes a volume of each kind listed on a loop device (a tmpfs for tmpfs), as root, and runs the
// benchmark there, one kind after the other. --many-files N joins N files of 1 KiB through the
// window against `cat f* > out` of them. --no-sharing refuses the join's requests to share blocks,
// as a file system that shares none does, so that it copies every byte on XFS and btrfs too.
//
//   quillect_join_bench [--rounds N] [--busy-rounds N] [--small-rounds N] [--synced-rounds N]
//                       [--many-files N] [--many-rounds N] [--unaligned] [--pause SECONDS]
//                       [--folder DIR] [--file-systems LIST] [--cold] [--no-memory]
//                       [--memory REPEAT] [--no-sharing]
//
// --busy-rounds runs as many rounds again with every CPU the benchmark may use kept busy by a
// shell loop, as a user's machine is while it builds or renders. --pause waits before each timed
// copy, long enough for a machine that takes freed memory back to have taken back what the last
// copy's removed output held: each copy then finds the memory as the others do. --memory REPEAT
// is the benchmark's own call of itself for one memory measurement.
//
// This kind of machine takes idle page cache and freed memory back behind a program's back,
// which slows whichever copy runs after another. So each timed copy reads its inputs again
// just before it starts (with --cold, as root, drops every cache instead), its output is removed
// right after, and the copies take turns at going first. A user waits for the typical round: the
// median is the figure to compare, printed with the fastest and the slowest.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchmarkOptions.h"
#include "JoinCopy.h"
#include "JoinInputs.h"
#include "JoinThroughWindow.h"
#include "RoundTimes.h"
#include "app/JoinFiles.h"
#include "app/Mpeg.h"
#include "linux/BenchVolume.h"
#include "linux/BusyMachine.h"
#include "linux/ChildProcess.h"
#include "linux/NewBlocks.h"
#include "linux/VirtualDisplay.h"
#include "os/linux/LinuxSyscalls.h"
#include "toolkit/TApplication.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::string> smallInputs{"small1.mpg", "small2.mpg", "small3.mpg", "small4.mpg"};
constexpr std::uintmax_t smallInputSize = 5;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void makeInputs() {
    makeJoinInputs();
    for (const std::string& name : smallInputs) {
        std::ofstream(name, std::ios::binary | std::ios::trunc) << name.substr(0, smallInputSize);
    }
    ::sync();  // their write-back would otherwise run beside the first rounds
}

void dropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.close();
    if (!drop) {
        quitBenchmark("cannot drop the caches (--cold needs root)");
    }
}

double timeCat(const std::vector<std::string>& files, double* cpuSeconds = nullptr) {
    std::vector<std::string> words{"cat"};
    words.insert(words.end(), files.begin(), files.end());
    const double elapsed = seconds(runProgram(words, "cat-out.mpg", cpuSeconds));
    std::filesystem::remove("cat-out.mpg");
    return elapsed;
}

// `cat … > new && sync new`, as a user makes sure a copy is on the disk.
double timeCatAndSync(const std::vector<std::string>& files) {
    std::vector<std::string> words{"sh", "-c", "cat \"$@\" > cat-out.mpg && sync cat-out.mpg",
                                   "sh"};
    words.insert(words.end(), files.begin(), files.end());
    const double elapsed = seconds(runProgram(words));
    std::filesystem::remove("cat-out.mpg");
    return elapsed;
}

// Syncs `name`, a file or a folder, to the disk.
void syncToDisk(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        quitBenchmark("cannot sync " + name);
    }
}

// The earlier file a replacing join replaces, on the disk with its folder's entry, as a file the
// user made long ago is: 3 MiB, as in the case that showed what a power cut costs.
void makeEarlierOutput() {
    std::ofstream(joinOutput, std::ios::binary | std::ios::trunc) << std::string(3 << 20, 'e');
    syncToDisk(joinOutput);
    syncToDisk(".");
}

// The join over an earlier file, which syncs before it replaces it.
double timeReplacingJoin(const std::vector<std::string>& entries, std::uintmax_t inputBytes) {
    makeEarlierOutput();
    return timeJoinThroughWindow(entries, inputBytes);
}

// The join under a new name, then its output synced, from the key press until the sync ends.
double timeJoinThenSync(const std::vector<std::string>& entries, std::uintmax_t inputBytes) {
    const double join = timeJoinThroughWindow(entries, inputBytes, true);
    const auto prompted = Clock::now();
    syncToDisk(joinOutput);
    const double elapsed = join + seconds(Clock::now() - prompted);
    std::filesystem::remove(joinOutput);
    return elapsed;
}

// Times `write`, which fills the open file it is given and returns how many bytes it wrote, from
// the file's creation until it is closed with as many bytes as the inputs hold; then removes it.
template <typename Write>
double timeWritingInto(const std::string& name, Write write) {
    const auto start = Clock::now();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::uintmax_t written = fd < 0 ? 0 : write(fd);
    if (fd < 0 || ::close(fd) != 0 || written != joinInputs.size() * joinInputSize) {
        quitBenchmark("cannot write " + name);
    }
    const double elapsed = seconds(Clock::now() - start);
    std::filesystem::remove(name);
    return elapsed;
}

double timeWriteFloor() {
    std::vector<char> block(128 << 10, '\x5a');
    return timeWritingInto("floor-out.mpg", [&](int out) {
        const std::uintmax_t total = joinInputs.size() * joinInputSize;
        std::uintmax_t written = 0;
        while (written < total) {
            const ssize_t n =
                ::write(out, block.data(), std::min<std::uintmax_t>(block.size(), total - written));
            if (n <= 0) {
                break;
            }
            written += static_cast<std::uintmax_t>(n);
        }
        return written;
    });
}

// One thread, one 128 KiB buffer, each input read into it and written out of it again: the least
// CPU a copy whose bytes pass through the program's memory takes. On a machine whose every CPU is
// busy, that CPU time is what a copy waits for.
double timeReadWriteLoop() {
    std::vector<char> block(128 << 10);
    return timeWritingInto("loop-out.mpg", [&](int out) {
        std::uintmax_t written = 0;
        for (const std::string& name : joinInputs) {
            const int in = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            ssize_t count = 0;
            while (in >= 0 && (count = ::read(in, block.data(), block.size())) > 0 &&
                   ::write(out, block.data(), count) == count) {
                written += count;
            }
            if (in >= 0) {
                ::close(in);
            }
        }
        return written;
    });
}

double timeReadFloor() {
    const auto start = Clock::now();
    readJoinInputs(std::size_t{128} << 10);
    return seconds(Clock::now() - start);
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            return std::atol(line.c_str() + std::string(field).size());
        }
    }
    return -1;
}

// What a join of `repeat` rounds of the inputs adds to the program's memory, in KiB: its peak
// during the join against what it held before. With no input at all, what remains is what the
// window's own work around the join costs, the completion prompt above all.
long memoryGrowthKiB(int repeat) {
    std::vector<std::string> entries;
    for (int r = 0; r < repeat; ++r) {
        entries.insert(entries.end(), joinInputs.begin(), joinInputs.end());
    }
    std::ofstream("/proc/self/clear_refs") << "5\n";  // the peak starts again from here
    const long before = statusKiB("VmRSS:");
    timeJoinThroughWindow(entries, joinInputSize);
    return statusKiB("VmHWM:") - before;
}

// Runs this program again, from wherever it was started, to measure one join's memory growth.
long memoryGrowthKiBInAProcessOfItsOwn(const std::filesystem::path& folder, int repeat) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string result = "memory-" + std::to_string(repeat) + ".txt";
    runProgram({self, "--folder", folder.string(), "--memory", std::to_string(repeat)}, result);
    std::ifstream in(result);
    long kib = -1;
    if (!(in >> kib)) {
        quitBenchmark("memory run failed");
    }
    std::filesystem::remove(result);
    return kib;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The small join against `cat` of the same four files and against the join's copy alone, taking
// turns at going first. What the user waits for here is the window's own work: the bar's sweep,
// the folder read again, the prompt built and mapped.
void measureSmallJoin(int rounds) {
    enum Copy { Join, Replacing, Cat, JoinCopy, Copies };
    std::vector<double> times[Copies];
    std::printf(
        "small join, 4 x %ju bytes\nround  join ms  over an earlier file ms   cat ms  copy ms\n",
        smallInputSize);
    for (int round = 0; round < rounds; ++round) {
        double time[Copies] = {};
        for (int turn = 0; turn < Copies; ++turn) {
            const Copy copy = static_cast<Copy>((round + turn) % Copies);
            time[copy] = copy == Join        ? timeJoinThroughWindow(smallInputs, smallInputSize)
                         : copy == Replacing ? timeReplacingJoin(smallInputs, smallInputSize)
                         : copy == Cat       ? timeCat(smallInputs)
                                             : timeJoinCopy(smallInputs, smallInputSize);
            times[copy].push_back(time[copy] * 1000);
        }
        std::printf("%5d  %7.1f  %23.1f  %7.1f  %7.2f\n", round + 1, times[Join].back(),
                    times[Replacing].back(), times[Cat].back(), times[JoinCopy].back());
    }
    const char* names[Copies] = {"small join", "over an earlier file", "cat", "the join's copy"};
    for (int copy = 0; copy < Copies; ++copy) {
        std::printf("%s: fastest %.2f ms, median %.2f ms, slowest %.2f ms\n", names[copy],
                    fastest(times[copy]), median(times[copy]), slowest(times[copy]));
    }
}

// Rounds of the 2 GiB join over an earlier file, which syncs, against `cat` with a sync of its
// output, against the join under a new name, which does not sync, against that join with a sync
// of its output after it, and against `cat` alone; each copy going first in turn, the disk
// written out before each.
void measureSyncedJoins(int rounds, int pauseSeconds) {
    std::printf(
        "4 x %ju MiB, page-cached, written to the disk, %d s before each copy; load "
        "average %s\n",
        joinInputSize >> 20, pauseSeconds, loadAverage().c_str());
    enum Copy { Replacing, CatSync, Join, JoinSync, Cat, Copies };
    const char* names[Copies] = {"replacing", "cat+sync", "new name", "new name+sync", "cat"};
    std::vector<double> times[Copies];
    std::printf(
        "round  first          replacing s  cat+sync s  new name s  new name+sync s  cat s  "
        "replacing/cat+sync  replacing/new name\n");
    for (int round = 0; round < rounds; ++round) {
        double time[Copies] = {};
        for (int turn = 0; turn < Copies; ++turn) {
            const Copy copy = static_cast<Copy>((round + turn) % Copies);
            std::this_thread::sleep_for(std::chrono::seconds(pauseSeconds));
            ::sync();  // what the copy before left to write is not this one's to wait for
            readJoinInputs();
            switch (copy) {
                case Replacing:
                    time[copy] = timeReplacingJoin(joinInputs, joinInputSize);
                    break;
                case CatSync:
                    time[copy] = timeCatAndSync(joinInputs);
                    break;
                case Join:
                    time[copy] = timeJoinThroughWindow(joinInputs, joinInputSize);
                    break;
                case JoinSync:
                    time[copy] = timeJoinThenSync(joinInputs, joinInputSize);
                    break;
                default:
                    time[copy] = timeCat(joinInputs);
                    break;
            }
            times[copy].push_back(time[copy]);
        }
        std::printf("%5d  %-13s  %11.3f  %10.3f  %10.3f  %15.3f  %5.3f  %18.2f  %18.2f\n",
                    round + 1, names[round % Copies], time[Replacing], time[CatSync], time[Join],
                    time[JoinSync], time[Cat], time[Replacing] / time[CatSync],
                    time[Replacing] / time[Join]);
        std::fflush(stdout);
    }
    const auto summary = [&](const char* what, auto figure) {
        double value[Copies];
        for (int copy = 0; copy < Copies; ++copy) {
            value[copy] = figure(times[copy]);
        }
        std::printf(
            "%-8s replacing %.3f s, cat+sync %.3f s, new name %.3f s, new name+sync %.3f s, cat "
            "%.3f s, replacing/cat+sync %.2f, new name+sync/cat+sync %.2f, new name/cat %.2f\n",
            what, value[Replacing], value[CatSync], value[Join], value[JoinSync], value[Cat],
            value[Replacing] / value[CatSync], value[JoinSync] / value[CatSync],
            value[Join] / value[Cat]);
    };
    summary("fastest:", fastest);
    summary("median:", median);
    summary("slowest:", slowest);
}

// What the program's threads did during one copy, from the system's counts for the process.
struct Activity {
    long waits = 0;            // voluntary context switches: a thread went to sleep
    long preempted = 0;        // involuntary ones: a thread was put aside for another
    long faults = 0;           // minor page faults
    double userSeconds = 0;    // CPU time of all threads in the program itself
    double systemSeconds = 0;  // and in the kernel on its behalf

    static Activity now() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return {usage.ru_nvcsw, usage.ru_nivcsw, usage.ru_minflt, secondsOf(usage.ru_utime),
                secondsOf(usage.ru_stime)};
    }
    Activity operator-(const Activity& before) const {
        return {waits - before.waits, preempted - before.preempted, faults - before.faults,
                userSeconds - before.userSeconds, systemSeconds - before.systemSeconds};
    }
};

// Rounds of the large join against its copy alone, `cat`, the loop and the floor, each copy going
// first in turn.
// Prints each round, with what the join's process did, and the fastest, median and slowest of
// each copy.
void measureBigJoin(int rounds, bool cold, int pauseSeconds, const char* machine) {
    std::printf("4 x %ju MiB, %s, %d s before each copy, %s; load average %s\n",
                joinInputSize >> 20, cold ? "cold caches" : "page-cached", pauseSeconds, machine,
                loadAverage().c_str());
    enum Copy { Join, JoinCopy, Cat, Loop, Floor, Copies };
    const char* names[Copies] = {"join", "copy", "cat", "loop", "floor"};
    std::vector<double> times[Copies];
    std::printf(
        "round  first  join s  copy s   cat s  loop s  floor s  join/cat  copy/cat  loop/cat  "
        "floor/cat   join: user s  system s  waits  preempted  faults   cat: cpu s\n");
    for (int round = 0; round < rounds; ++round) {
        double time[Copies] = {};
        Activity join;
        double catCpu = 0;
        for (int turn = 0; turn < Copies; ++turn) {
            const Copy copy = static_cast<Copy>((round + turn) % Copies);
            std::this_thread::sleep_for(std::chrono::seconds(pauseSeconds));
            if (cold) {
                dropCaches();
            } else {
                readJoinInputs();
            }
            const Activity before = Activity::now();
            switch (copy) {
                case Join:
                    time[copy] = timeJoinThroughWindow(joinInputs, joinInputSize);
                    join = Activity::now() - before;
                    break;
                case JoinCopy:
                    time[copy] = timeJoinCopy(joinInputs, joinInputSize);
                    break;
                case Cat:
                    time[copy] = timeCat(joinInputs, &catCpu);
                    break;
                case Loop:
                    time[copy] = timeReadWriteLoop();
                    break;
                default:
                    time[copy] = cold ? timeReadFloor() : timeWriteFloor();
                    break;
            }
            times[copy].push_back(time[copy]);
        }
        std::printf(
            "%5d  %-5s  %6.3f  %6.3f  %6.3f  %6.3f  %7.3f  %8.2f  %8.2f  %8.2f  %9.2f  %12.3f  "
            "%8.3f  %5ld  %9ld  %6ld  %11.3f\n",
            round + 1, names[round % Copies], time[Join], time[JoinCopy], time[Cat], time[Loop],
            time[Floor], time[Join] / time[Cat], time[JoinCopy] / time[Cat], time[Loop] / time[Cat],
            time[Floor] / time[Cat], join.userSeconds, join.systemSeconds, join.waits,
            join.preempted, join.faults, catCpu);
        std::fflush(stdout);  // each round as it ends, also into a pipe
    }
    const auto summary = [&](const char* what, auto figure) {
        double value[Copies];
        for (int copy = 0; copy < Copies; ++copy) {
            value[copy] = figure(times[copy]);
        }
        std::printf(
            "%-8s join %.3f s, copy %.3f s, cat %.3f s, loop %.3f s, floor %.3f s, join/cat "
            "%.2f, copy/cat %.2f, loop/cat %.2f, floor/cat %.2f, join/loop %.2f, join/copy "
            "%.2f\n",
            what, value[Join], value[JoinCopy], value[Cat], value[Loop], value[Floor],
            value[Join] / value[Cat], value[JoinCopy] / value[Cat], value[Loop] / value[Cat],
            value[Floor] / value[Cat], value[Join] / value[Loop], value[Join] / value[JoinCopy]);
    };
    summary("fastest:", fastest);
    summary("median:", median);
    summary("slowest:", slowest);
    std::printf("spread, slowest / median:");
    for (int copy = 0; copy < Copies; ++copy) {
        std::printf("%s %s %.2f", copy ? "," : "", names[copy],
                    slowest(times[copy]) / median(times[copy]));
    }
    std::printf("\n");
}

// How many new blocks the output of the join's copy and of `cat` took on the disk, each once
// more, untimed: where blocks are shared with the inputs, none.
void measureNewBlocks() {
    const std::string outputPath = std::filesystem::absolute(joinOutput).string();
    readJoinInputs();
    if (JoinFiles(joinInputs, outputPath, [] {})) {
        quitBenchmark("the join's copy did not complete");
    }
    const std::optional<std::uintmax_t> join = newBlockBytes(joinOutput);
    std::filesystem::remove(joinOutput);
    std::vector<std::string> words{"cat"};
    words.insert(words.end(), joinInputs.begin(), joinInputs.end());
    runProgram(words, "cat-out.mpg");
    const std::optional<std::uintmax_t> cat = newBlockBytes("cat-out.mpg");
    std::filesystem::remove("cat-out.mpg");
    if (!join || !cat) {
        std::printf("new blocks the output took: the file system keeps no map of extents\n");
        return;
    }
    const double size = static_cast<double>(joinInputs.size() * joinInputSize);
    std::printf(
        "new blocks the output took on the disk: join %.1f MiB (%.2f %% of its size), cat %.1f "
        "MiB (%.2f %%)\n",
        static_cast<double>(*join) / (1 << 20), 100 * static_cast<double>(*join) / size,
        static_cast<double>(*cat) / (1 << 20), 100 * static_cast<double>(*cat) / size);
}

// Many small files, as a folder of clips cut short: `count` files of 1 KiB, joined through the
// window against `cat f* > out` of them in a shell, taking turns at going first. The files are
// made for these rounds alone, and removed after them, so that the other rounds read a folder
// of a few files.
void measureManyFiles(int count, int rounds) {
    constexpr std::uintmax_t size = 1024;
    std::vector<std::string> files;
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "f%06d.mpg", i);
        files.emplace_back(name);
        std::ofstream(files.back(), std::ios::binary | std::ios::trunc)
            << std::string(size, static_cast<char>('a' + i % 26));
    }
    ::sync();
    std::printf("%d files of %ju bytes\nround  join ms   cat ms  join/cat\n", count, size);
    std::vector<double> join;
    std::vector<double> cat;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                join.push_back(timeJoinThroughWindow(files, size) * 1000);
            } else {
                cat.push_back(seconds(runProgram({"sh", "-c", "cat f* > many-out.mpg"})) * 1000);
                std::filesystem::remove("many-out.mpg");
            }
        }
        std::printf("%5d  %7.1f  %7.1f  %8.2f\n", round + 1, join.back(), cat.back(),
                    join.back() / cat.back());
        std::fflush(stdout);
    }
    std::printf(
        "%d files: join median %.1f ms (%.1f-%.1f), %.2f us a file; cat median %.1f ms "
        "(%.1f-%.1f), %.2f us a file; join/cat %.2f\n",
        count, median(join), fastest(join), slowest(join), median(join) * 1000 / count, median(cat),
        fastest(cat), slowest(cat), median(cat) * 1000 / count, median(join) / median(cat));
    for (const std::string& file : files) {
        std::filesystem::remove(file);
    }
}

// The options given but --file-systems, for the benchmark's run of itself on each volume.
std::vector<std::string> argumentsBut(int argc, char** argv, const std::string& option) {
    std::vector<std::string> kept;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == option) {
            ++i;
        } else if (!argument.starts_with(option + "=")) {
            kept.push_back(argument);
        }
    }
    return kept;
}

// Runs this benchmark with `arguments` in a volume of each kind of `kinds` (a comma-separated
// list), one after the other.
void runOnFileSystems(const std::string& kinds, const std::vector<std::string>& arguments) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::size_t from = 0;
    while (from <= kinds.size()) {
        const std::size_t comma = std::min(kinds.find(',', from), kinds.size());
        const std::string kind = kinds.substr(from, comma - from);
        from = comma + 1;
        // Sparse, so only what is written takes room. Far larger than the inputs and one output:
        // ext4 writes a file's pages out while the write waits once half its free space is
        // promised to pages not yet written, which a 6 GiB volume reached with every copy.
        const BenchVolume volume(kind, std::uintmax_t{24} << 30);
        std::printf("== %s\n", kind.c_str());
        std::fflush(stdout);
        std::vector<std::string> words{self, "--folder", (volume.folder() / "bench").string(),
                                       "--no-memory"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // A run that fails has said why; the volume is taken down all the same.
        if (!programSucceeds(words)) {
            std::printf("the run on %s failed\n", kind.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 6;
    int busyRounds = 0;
    int pauseSeconds = 0;
    int smallRounds = 12;
    int syncedRounds = 0;
    int memoryRepeat = -1;
    int manyFiles = 0;
    int manyRounds = 9;
    bool unaligned = false;
    bool noMemory = false;
    bool noSharing = false;
    std::string fileSystems;
    bool cold = false;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillect-bench";
    BenchmarkOptions options;
    options.addInteger("rounds", "N", rounds, 0,
                       "rounds of the 2 GiB join, the machine otherwise idle");
    options.addInteger("busy-rounds", "N", busyRounds, 0,
                       "rounds of the 2 GiB join with every CPU it may use kept busy");
    options.addInteger("small-rounds", "N", smallRounds, 0, "rounds of the small join");
    options.addInteger("synced-rounds", "N", syncedRounds, 0,
                       "rounds of the 2 GiB join over an earlier file, which syncs, beside cat "
                       "with a sync and the join under a new name");
    options.addInteger("pause", "SECONDS", pauseSeconds, 0,
                       "seconds to wait before each timed copy of the 2 GiB join");
    options.addInteger("many-files", "N", manyFiles, 0,
                       "files of 1 KiB to join through the window beside cat f* > out of them");
    options.addInteger("many-rounds", "N", manyRounds, 1, "rounds of the join of many files");
    options.addFlag("unaligned", unaligned,
                    "make each large input 1000 bytes longer, past whole blocks");
    options.addPath("folder", "DIR", folder, "where the inputs are made and joined");
    options.addText("file-systems", "LIST", fileSystems,
                    "as root, run in a volume of each kind listed (xfs,btrfs,ext4,tmpfs) made on a "
                    "loop device, one after the other, instead of in --folder");
    options.addFlag("no-memory", noMemory, "skip the memory a join adds");
    options.addFlag("no-sharing", noSharing,
                    "refuse the join's requests to share blocks, so that it copies every byte");
    options.addFlag("cold", cold,
                    "drop every cache before each timed copy, as root, instead of reading the "
                    "inputs again");
    options.addInteger("memory", "REPEAT", memoryRepeat, -1,
                       "the benchmark's call of itself: the memory one join of the inputs REPEAT "
                       "times adds; -1, none");
    options.parse(argc, argv);
    if (unaligned) {
        joinInputSize += 1000;
    }
    const std::string display = useXDisplay();
    if (!fileSystems.empty()) {
        runOnFileSystems(fileSystems, argumentsBut(argc, argv, "--file-systems"));
        return 0;
    }
    const os::ScopedLinuxSyscalls realCalls;
    if (noSharing) {
        os::LinuxSyscallsInForce().cloneRange = [](int, int, off_t, off_t, off_t) {
            errno = EOPNOTSUPP;
            return -1;
        };
    }
    std::filesystem::create_directories(folder);
    folder = std::filesystem::canonical(folder);
    std::filesystem::current_path(folder);
    if (memoryRepeat < 0) {
        makeInputs();  // before the window reads the folder
    }

    toolkit::TApplication application;
    toolkit::Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowActive(Form1)) {
        quitBenchmark("the window did not become active on " + display);
    }

    if (memoryRepeat >= 0) {
        readJoinInputs();
        std::printf("%ld\n", memoryGrowthKiB(memoryRepeat));
        return 0;
    }

    std::printf("in %s, on %s\n", folder.c_str(), display.c_str());
    if (smallRounds > 0) {
        measureSmallJoin(smallRounds);
    }
    if (rounds > 0 || busyRounds > 0 || syncedRounds > 0) {
        // The first copy after the program starts pays, up to tenfold, for the memory the machine
        // took back while nothing ran: an untimed copy pays instead.
        timeWriteFloor();
    }
    if (rounds > 0) {
        measureBigJoin(rounds, cold, pauseSeconds, "the machine otherwise idle");
        measureNewBlocks();
    }
    if (syncedRounds > 0) {
        measureSyncedJoins(syncedRounds, pauseSeconds);
    }
    if (busyRounds > 0) {
        const BusyMachine busy;
        measureBigJoin(busyRounds, cold, pauseSeconds,
                       (std::to_string(busy.threads()) + " busy threads beside").c_str());
    }

    if (manyFiles > 0) {
        measureManyFiles(manyFiles, manyRounds);
    }
    if (noMemory) {
        return 0;
    }
    const long none = memoryGrowthKiBInAProcessOfItsOwn(folder, 0);
    const long two = memoryGrowthKiBInAProcessOfItsOwn(folder, 1);
    const long eight = memoryGrowthKiBInAProcessOfItsOwn(folder, 4);
    std::printf(
        "memory a join adds: 2 GiB of input %.2f MiB, 8 GiB %.2f MiB, an empty join "
        "list %.2f MiB\n",
        two / 1024.0, eight / 1024.0, none / 1024.0);
    std::printf("load average %s\n", loadAverage().c_str());
    return 0;
}
