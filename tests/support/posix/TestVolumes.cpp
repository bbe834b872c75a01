/*
 * Puts test mounts into the layer's view by way of a file: the real mount table, read once at
 * construction, followed by the lines of the test's own mounts. A change to lines_ takes effect
 * only through write(), which mount and unmount call last.
 */
#include "support/posix/TestVolumes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "os/posix/Volumes.h"

namespace testing_support {

namespace {

// Blanks in a mount table's paths are written as octal escapes.
std::string escaped(const std::string& path) {
    std::string text;
    for (const char c : path) {
        // Both branches build a std::string, since a conditional needs one common type.
        text += c == ' ' ? std::string("\\040") : std::string(1, c);
    }
    return text;
}

}  // namespace

TestVolumes::TestVolumes(const std::string& folder)
    : table_(folder + "/.mountinfo"), labels_(folder + "/.labels"), real_(os::ReadMountTable()) {
    std::filesystem::create_directories(labels_);
    write();
    // The file is already written here, so the layer never looks at a missing table.
    os::syscalls().mountTable = table_.c_str();
    os::syscalls().labelFolder = labels_.c_str();
}

void TestVolumes::mount(const std::string& mountPoint, const std::string& label,
                        const std::string& fileSystem, const std::string& device) {
    const std::string source = device.empty() ? "/dev/test" + std::to_string(++devices_) : device;
    // `source` is settled first, so the counter has moved on: the first unnamed device is
    // /dev/test1, its id "9" and "101", or 9101, and its number 8:201.
    lines_.push_back({mountPoint, "9" + std::to_string(devices_ + 100) + " 1 8:" +
                                      std::to_string(200 + devices_) + " / " + escaped(mountPoint) +
                                      " rw - " + fileSystem + " " + source + " rw\n"});
    if (!label.empty()) {
        std::filesystem::create_symlink(source, labels_ + "/" + label);
    }
    write();
}

void TestVolumes::unmount(const std::string& mountPoint) {
    // Drops every mount on that folder; an unknown folder leaves the table as it was.
    std::erase_if(lines_, [&](const Line& line) { return line.mountPoint == mountPoint; });
    write();
}

void TestVolumes::write() const {
    std::ofstream out(table_, std::ios::trunc);
    out << real_;
    for (const Line& line : lines_) {
        out << line.text;
    }
}

std::string volumeOf(const std::string& path) {
    return os::MountPointOf(path, os::ReadMountTable());
}

}  // namespace testing_support
