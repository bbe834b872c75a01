// Joins four 256 MiB page-cached files through the window's real join path and compares the
// time with `cat` of the same files into the same folder, round by round; then measures the
// join's peak memory for 1 GiB and for 4 GiB of input, each in a process of its own.
//
//   quillect_join_bench [--rounds N] [--folder DIR]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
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

constexpr size_t inputSize = size_t{256} << 20;
const std::vector<std::string> inputs{"in1.mpg", "in2.mpg", "in3.mpg", "in4.mpg"};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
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
    }
    // Read once so that every round finds them in the page cache.
    std::vector<char> buffer(1 << 20);
    for (const std::string& name : inputs) {
        std::ifstream in(name, std::ios::binary);
        while (in.read(buffer.data(), buffer.size())) {
        }
    }
}

double timeCat() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "cat-out.mpg", O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words{"cat"};
    words.insert(words.end(), inputs.begin(), inputs.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child;
    if (posix_spawnp(&child, "cat", &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("cat");
        std::exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove("cat-out.mpg");
    return seconds(elapsed);
}

// The join as the user runs it: entries in the join list, a destination name, Join pressed,
// the prompt answered No.
double timeJoin(const std::vector<std::string>& entries) {
    Form1->ListBox1->Items()->Clear();
    for (const std::string& entry : entries) {
        Form1->ListBox1->Items()->Add(entry);
    }
    Form1->Edit1->setText(QStringLiteral("joined"));
    testing_support::ModalBox box(QStringLiteral("No"));
    const auto start = std::chrono::steady_clock::now();
    Form1->Button2Click(Form1->Button2);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!box.seen().shown ||
        std::filesystem::file_size("joined.mpg") != entries.size() * inputSize) {
        std::fprintf(stderr, "the join did not complete\n");
        std::exit(1);
    }
    std::filesystem::remove("joined.mpg");
    return seconds(elapsed);
}

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// Runs this program again to join `repeat` rounds of the inputs and report its peak memory.
long peakMemoryKiBFor(const char* self, int repeat) {
    const std::string command = std::string(self) + " --memory " + std::to_string(repeat);
    FILE* pipe = popen(command.c_str(), "r");
    long kib = -1;
    if (pipe == nullptr || std::fscanf(pipe, "%ld", &kib) != 1) {
        std::fprintf(stderr, "memory run failed\n");
        std::exit(1);
    }
    pclose(pipe);
    return kib;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 7;
    int memoryRepeat = 0;
    std::string folder = std::filesystem::temp_directory_path() / "quillect-bench";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") {
            rounds = std::atoi(argv[i + 1]);
        } else if (option == "--folder") {
            folder = argv[i + 1];
        } else if (option == "--memory") {
            memoryRepeat = std::atoi(argv[i + 1]);
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    toolkit::TApplication application;
    toolkit::Application->CreateForm(Form1);
    Form1->show();

    if (memoryRepeat > 0) {
        std::vector<std::string> entries;
        for (int r = 0; r < memoryRepeat; ++r) {
            entries.insert(entries.end(), inputs.begin(), inputs.end());
        }
        timeJoin(entries);
        std::printf("%ld\n", peakResidentKiB());
        return 0;
    }

    makeInputs();
    std::vector<double> joins, cats, ratios;
    std::printf("round  join s   cat s   join/cat\n");
    for (int round = 0; round < rounds; ++round) {
        const double cat = timeCat();
        const double join = timeJoin(inputs);
        joins.push_back(join);
        cats.push_back(cat);
        ratios.push_back(join / cat);
        std::printf("%5d  %6.3f  %6.3f  %6.2f\n", round + 1, join, cat, join / cat);
    }
    std::printf("median join %.3f s, median cat %.3f s, median ratio join/cat %.2f\n",
                median(joins), median(cats), median(ratios));

    const long oneGiB = peakMemoryKiBFor(argv[0], 1);
    const long fourGiB = peakMemoryKiBFor(argv[0], 4);
    std::printf("peak memory: 1 GiB input %.1f MiB, 4 GiB input %.1f MiB, difference %.2f MiB\n",
                oneGiB / 1024.0, fourGiB / 1024.0, (fourGiB - oneGiB) / 1024.0);
    return 0;
}
