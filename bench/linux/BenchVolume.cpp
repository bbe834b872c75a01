// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/BenchVolume.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <vector>

#include "QuitBenchmark.h"
#include "linux/ChildProcess.h"

namespace {

const std::map<std::string, std::vector<std::string>> makeFileSystem{
    {"xfs", {"mkfs.xfs", "-q", "-f"}},
    {"btrfs", {"mkfs.btrfs", "-q", "-f"}},
    // Its tables written at once, as on a disk in use: else the kernel writes them in the
    // background for minutes, beside the copies timed.
    {"ext4", {"mkfs.ext4", "-q", "-F", "-E", "lazy_itable_init=0,lazy_journal_init=0"}},
};

// Runs `words` quietly; false where it fails, so that a volume half made is taken down again.
bool run(const std::vector<std::string>& words, const std::string& output = "/dev/null") {
    return programSucceeds(words, output);
}

}  // namespace

BenchVolume::BenchVolume(const std::string& kind, std::uintmax_t size) {
    if (::geteuid() != 0) {
        quitBenchmark("making a " + kind + " volume needs root");
    }
    work_ = std::filesystem::path("/var/tmp") / ("quillect-bench-" + kind);
    std::filesystem::create_directories(work_ / "volume");
    folder_ = work_ / "volume";
    const std::string megabytes = std::to_string(size >> 20) + "M";
    if (kind == "tmpfs") {
        if (!run({"mount", "-t", "tmpfs", "-o", "size=" + megabytes, "tmpfs", folder_})) {
            quitBenchmark("cannot mount a tmpfs on " + folder_.string());
        }
        return;
    }
    const auto made = makeFileSystem.find(kind);
    if (made == makeFileSystem.end()) {
        quitBenchmark("no such file system to make: " + kind + " (xfs, btrfs, ext4, tmpfs)");
    }
    const std::string image = (work_ / "volume.img").string();
    std::vector<std::string> mkfs = made->second;
    mkfs.push_back(image);
    const std::string found = (work_ / "device").string();
    // Direct I/O: the image's own pages would otherwise be cached beside the volume's.
    if (!run({"truncate", "-s", megabytes, image}) || !run(mkfs) ||
        !run({"losetup", "--find", "--show", "--direct-io=on", image}, found)) {
        std::filesystem::remove_all(work_);
        quitBenchmark("cannot make a " + kind + " volume in " + image);
    }
    std::ifstream(found) >> device_;
    if (!run({"mount", device_, folder_})) {
        run({"losetup", "-d", device_});
        std::filesystem::remove_all(work_);
        quitBenchmark("cannot mount " + device_ + " on " + folder_.string());
    }
}

BenchVolume::~BenchVolume() {
    run({"umount", folder_});
    if (!device_.empty()) {
        run({"losetup", "-d", device_});
    }
    std::filesystem::remove_all(work_);
}
