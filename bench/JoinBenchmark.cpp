// Joins four 512 MiB files through the window's real join path, timed from the click on Join
// until the completion prompt appears, and copies the same files with `cat` into the same
// folder; then measures how much a join grows the program's memory, each in a process of its
// own, for 2 GiB and for 8 GiB of input.
//
// Beside them it times a floor no join whose loop sees every byte can go below. Page-cached, the
// write floor: as many bytes written into the same folder by one thread in 128 KiB writes from
// one buffer, reading nothing, since buffered writes to one file go one at a time. With cold
// caches, the read floor: the inputs read in 128 KiB reads, writing nothing.
//
//   quillect_join_bench [--rounds N] [--folder DIR] [--cold]
//
// This kind of machine takes idle page cache and freed memory back behind a program's back,
// which slows whichever copy runs after another. So each timed copy reads its inputs again
// just before it starts (with --cold, as root, drops every cache instead), its output is removed
// right after, and the copies take turns at going first. Noise only ever adds time: the
// fastest round of each is the figure to compare, the median is printed beside it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Median.h"
#include "app/Mpeg.h"
#include "support/toolkit/ModalBox.h"
#include "toolkit/TApplication.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t inputSize = size_t{512} << 20;
const std::vector<std::string> inputs{"in1.mpg", "in2.mpg", "in3.mpg", "in4.mpg"};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

[[noreturn]] void quit(const std::string& why) {
    std::fprintf(stderr, "quillect_join_bench: %s\n", why.c_str());
    std::exit(1);
}

void makeInputs() {
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> block((1 << 20) / sizeof(std::uint64_t));
    for (const std::string& name : inputs) {
        if (std::filesystem::exists(name) && std::filesystem::file_size(name) == inputSize) {
            continue;
        }
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        for (size_t written = 0; written < inputSize; written += block.size() * 8) {
            for (auto& word : block) {
                word = random();
            }
            out.write(reinterpret_cast<const char*>(block.data()), block.size() * 8);
        }
        if (!out) {
            quit("cannot write " + name);
        }
    }
    ::sync();  // their write-back would otherwise run beside the first rounds
}

void readInputs(std::size_t blockSize = std::size_t{1} << 20) {
    std::vector<char> buffer(blockSize);
    for (const std::string& name : inputs) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        while (fd >= 0 && ::read(fd, buffer.data(), buffer.size()) > 0) {
        }
        ::close(fd);
    }
}

void dropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.close();
    if (!drop) {
        quit("cannot drop the caches (--cold needs root)");
    }
}

// Runs `argv` with its standard output going to `output` (nothing when empty) and waits for it.
// Returns the time it took.
Clock::duration run(std::vector<std::string> words, const std::string& output = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        quit("cannot start " + words[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto elapsed = Clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        quit(words[0] + " failed");
    }
    return elapsed;
}

double timeCat() {
    std::vector<std::string> words{"cat"};
    words.insert(words.end(), inputs.begin(), inputs.end());
    const double elapsed = seconds(run(words, "cat-out.mpg"));
    std::filesystem::remove("cat-out.mpg");
    return elapsed;
}

double timeWriteFloor() {
    std::vector<char> block(128 << 10, '\x5a');
    const auto start = Clock::now();
    const int fd = ::open("floor-out.mpg", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    size_t written = 0;
    while (fd >= 0 && written < inputs.size() * inputSize &&
           ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
        written += block.size();
    }
    if (fd < 0 || ::close(fd) != 0 || written != inputs.size() * inputSize) {
        quit("cannot write floor-out.mpg");
    }
    const double elapsed = seconds(Clock::now() - start);
    std::filesystem::remove("floor-out.mpg");
    return elapsed;
}

double timeReadFloor() {
    const auto start = Clock::now();
    readInputs(std::size_t{128} << 10);
    return seconds(Clock::now() - start);
}

// Notes when the completion prompt is first shown.
class PromptWatch : public QObject {
  public:
    PromptWatch() { qApp->installEventFilter(this); }
    ~PromptWatch() override { qApp->removeEventFilter(this); }
    Clock::time_point shownAt;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && shownAt == Clock::time_point{} &&
            qobject_cast<QMessageBox*>(object) != nullptr) {
            shownAt = Clock::now();
        }
        return false;
    }
};

// The join as the user runs it: entries in the join list, a destination name, Join pressed,
// timed until the prompt appears; the prompt is then answered No.
double timeJoin(const std::vector<std::string>& entries) {
    Form1->ListBox1->Items()->Clear();
    for (const std::string& entry : entries) {
        Form1->ListBox1->Items()->Add(entry);
    }
    Form1->Edit1->setText(QStringLiteral("joined"));
    testing_support::ModalBox box(QStringLiteral("No"));
    PromptWatch prompt;
    const auto start = Clock::now();
    Form1->Button2Click(Form1->Button2);
    if (!box.seen().shown ||
        box.seen().text != QStringLiteral("Files Merged as joined.mpg. View Result?") ||
        std::filesystem::file_size("joined.mpg") != entries.size() * inputSize) {
        quit("the join did not complete");
    }
    std::filesystem::remove("joined.mpg");
    return seconds(prompt.shownAt - start);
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
        entries.insert(entries.end(), inputs.begin(), inputs.end());
    }
    std::ofstream("/proc/self/clear_refs") << "5\n";  // the peak starts again from here
    const long before = statusKiB("VmRSS:");
    timeJoin(entries);
    return statusKiB("VmHWM:") - before;
}

// Runs this program again, from wherever it was started, to measure one join's memory growth.
long memoryGrowthKiBInAProcessOfItsOwn(const std::string& folder, int repeat) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string result = "memory-" + std::to_string(repeat) + ".txt";
    run({self, "--folder", folder, "--memory", std::to_string(repeat)}, result);
    std::ifstream in(result);
    long kib = -1;
    if (!(in >> kib)) {
        quit("memory run failed");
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

}  // namespace

int main(int argc, char** argv) {
    int rounds = 6;
    int memoryRepeat = -1;
    bool cold = false;
    std::string folder = std::filesystem::temp_directory_path() / "quillect-bench";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--cold") {
            cold = true;
        } else if (i + 1 < argc && option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (i + 1 < argc && option == "--folder") {
            folder = argv[++i];
        } else if (i + 1 < argc && option == "--memory") {
            memoryRepeat = std::atoi(argv[++i]);
        } else {
            quit("usage: quillect_join_bench [--rounds N] [--folder DIR] [--cold]");
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::create_directories(folder);
    folder = std::filesystem::canonical(folder);
    std::filesystem::current_path(folder);

    toolkit::TApplication application;
    toolkit::Application->CreateForm(Form1);
    Form1->show();

    if (memoryRepeat >= 0) {
        readInputs();
        std::printf("%ld\n", memoryGrowthKiB(memoryRepeat));
        return 0;
    }

    makeInputs();
    // The first copy after the program starts pays, up to tenfold, for the memory the machine took
    // back while nothing ran: an untimed copy pays instead.
    timeWriteFloor();
    std::printf("4 x %zu MiB in %s, %s; load average %s\n", inputSize >> 20, folder.c_str(),
                cold ? "cold caches" : "page-cached", loadAverage().c_str());
    enum Copy { Join, Cat, Floor };
    std::vector<double> times[3];
    std::printf("round  first  join s   cat s  floor s  join/cat  floor/cat\n");
    for (int round = 0; round < rounds; ++round) {
        // Each copy goes first, second and third in turn.
        double time[3] = {};
        for (int turn = 0; turn < 3; ++turn) {
            const Copy copy = static_cast<Copy>((round + turn) % 3);
            if (cold) {
                dropCaches();
            } else {
                readInputs();
            }
            time[copy] = copy == Join  ? timeJoin(inputs)
                         : copy == Cat ? timeCat()
                         : cold        ? timeReadFloor()
                                       : timeWriteFloor();
            times[copy].push_back(time[copy]);
        }
        const char* first[] = {"join", "cat", "floor"};
        std::printf("%5d  %-5s  %6.3f  %6.3f  %6.3f  %8.2f  %9.2f\n", round + 1, first[round % 3],
                    time[Join], time[Cat], time[Floor], time[Join] / time[Cat],
                    time[Floor] / time[Cat]);
    }
    const auto summary = [&](const char* what, auto figure) {
        double value[3];
        for (int copy = 0; copy < 3; ++copy) {
            value[copy] = figure(times[copy]);
        }
        std::printf("%-8s join %.3f s, cat %.3f s, floor %.3f s, join/cat %.2f, floor/cat %.2f\n",
                    what, value[Join], value[Cat], value[Floor], value[Join] / value[Cat],
                    value[Floor] / value[Cat]);
    };
    summary("fastest:",
            [](const std::vector<double>& t) { return *std::min_element(t.begin(), t.end()); });
    summary("median:", median);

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
