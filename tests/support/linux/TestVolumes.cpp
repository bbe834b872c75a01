// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/linux/TestVolumes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "os/linux/Volumes.h"

namespace testing_support {

namespace {

// Blanks in a mount table's paths are written as octal escapes.
std::string escaped(const std::string& path) {
    std::string text;
    for (const char c : path) {
        if (c == ' ') {
            // The space separates the table's fields, so "/a b" is written as "/a\040b".
            text += "\\040";
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

// The real table is read before mountTable points to the test's file, and that file is written
// before the switch, so a reader finds it complete. The seam gets pointers into table_ and
// labels_, which must not change afterwards.
TestVolumes::TestVolumes(const std::string& folder)
    : table_(folder + "/.mountinfo"), labels_(folder + "/.labels"), real_(os::ReadMountTable()) {
    std::filesystem::create_directories(labels_);
    write();
    os::LinuxSyscallsInForce().mountTable = table_.c_str();
    os::LinuxSyscallsInForce().labelFolder = labels_.c_str();
}

void TestVolumes::mount(const std::string& mountPoint, const std::string& label,
                        const std::string& fileSystem, const std::string& device) {
    // Never counted down, so a volume mounted after an unmount gets numbers of its own.
    ++devices_;
    std::ostringstream source;
    if (device.empty()) {
        source << "/dev/test" << devices_;
    } else {
        source << device;
    }
    // A stream rather than a chain of string additions, which GCC 12 misreads at -O3 as
    // overlapping copies.
    std::ostringstream line;
    // The first mount on /a gives "9101 1 8:201 / /a rw - ext4 /dev/test1 rw" with the default
    // arguments.
    line << 9100 + devices_ << " 1 8:" << 200 + devices_ << " / " << escaped(mountPoint) << " rw - "
         << fileSystem << ' ' << source.str() << " rw\n";
    lines_.push_back({mountPoint, line.str()});
    if (!label.empty()) {
        // The link may point to a device that does not exist. It outlives the unmount, and making
        // it again throws, so each label serves once per object.
        std::filesystem::create_symlink(source.str(), labels_ + "/" + label);
    }
    write();
}

void TestVolumes::unmount(const std::string& mountPoint) {
    std::erase_if(lines_, [&](const Line& line) { return line.mountPoint == mountPoint; });
    write();
}

void TestVolumes::write() const {
    // Written whole each time, and closed on return, so the next reader sees the change.
    std::ofstream out(table_, std::ios::trunc);
    out << real_;
    for (const Line& line : lines_) {
        out << line.text;
    }
}

}  // namespace testing_support
