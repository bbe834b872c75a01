// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/linux/Volumes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <sstream>
#include <string_view>

#include "os/linux/LinuxSyscalls.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

struct Mount {
    std::string majorMinor;
    std::string mountPoint;
    std::string fileSystem;
    std::string source;
};

// File systems that hold no files of the user's: the kernel's views of itself.
constexpr std::array<std::string_view, 22> pseudoFileSystems{
    "proc",     "sysfs",      "cgroup",    "cgroup2",        "devpts",   "devtmpfs",
    "mqueue",   "debugfs",    "tracefs",   "securityfs",     "pstore",   "bpf",
    "configfs", "fusectl",    "hugetlbfs", "binfmt_misc",    "efivarfs", "selinuxfs",
    "nsfs",     "rpc_pipefs", "nfsd",      "fuse.gvfsd-fuse"};

constexpr std::array<std::string_view, 12> networkFileSystems{
    "nfs", "nfs4", "cifs",   "smb3",      "smbfs", "ncpfs",
    "afs", "ceph", "lustre", "glusterfs", "davfs", "9p"};

// Where the system mounts what it keeps for itself.
constexpr std::array<std::string_view, 7> systemFolders{"/proc",    "/sys",      "/dev", "/run",
                                                        "/var/run", "/var/lock", "/snap"};

// The system's folders for temporary files: a file system of their own there (Debian 13 mounts
// a tmpfs on /tmp) is the system's, not a volume to pick, while what a user mounts inside them
// still is one.
constexpr std::array<std::string_view, 2> temporaryFolders{"/tmp", "/var/tmp"};

bool IsUnder(std::string_view path, std::string_view folder) {
    return path == folder ||
           (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The value of `c` as a digit in `base` (8 or 16), or -1.
int DigitValue(char c, int base) {
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    return value < base ? value : -1;
}

/// Undoes escapes of one byte: `introducer`, then `digits` digits in `base` whose value is below
/// 256. Anything else stays as it is.
std::string DecodeEscapes(std::string_view text, std::string_view introducer, int base,
                          int digits) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int value = -1;
        if (text.substr(i).starts_with(introducer) &&
            i + introducer.size() + digits <= text.size()) {
            value = 0;
            for (int d = 0; d < digits && value >= 0; ++d) {
                const int digit = DigitValue(text[i + introducer.size() + d], base);
                value = digit < 0 ? -1 : value * base + digit;
            }
        }
        if (value >= 0 && value < 256) {
            decoded += static_cast<char>(value);
            i += introducer.size() + digits - 1;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// Undoes the octal escapes (\040 for a space) with which the kernel writes blanks and
/// backslashes in the mount table.
std::string Unescape(const std::string& field) {
    return DecodeEscapes(field, "\\", 8, 3);
}

/// The mounts of a mount table in its order; lines that do not parse are skipped.
std::vector<Mount> ParseMountInfo(const std::string& mountInfo) {
    std::vector<Mount> mounts;
    std::istringstream lines(mountInfo);
    std::string line;
    while (std::getline(lines, line)) {
        // Fields: id, parent id, major:minor, root, mount point, options, optional fields,
        // "-", type, source, super-block options.
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) {
            fields.push_back(std::move(word));
        }
        const auto separator =
            std::find(fields.begin() + std::min<std::size_t>(6, fields.size()), fields.end(), "-");
        if (fields.size() < 6 || std::distance(separator, fields.end()) < 3) {
            continue;
        }
        mounts.push_back({fields[2], Unescape(fields[4]), Unescape(*(separator + 1)),
                          Unescape(*(separator + 2))});
    }
    return mounts;
}

bool IsNetwork(const Mount& mount) {
    if (IsOneOf(mount.fileSystem, networkFileSystems)) {
        return true;
    }
    // Programs that serve a remote store (sshfs, rclone, ...) name it host:path or by a URL.
    return mount.fileSystem.starts_with("fuse") && mount.source.find(':') != std::string::npos;
}

bool IsHidden(std::string_view path) {
    return path.find("/.") != std::string_view::npos;
}

bool IsForTheSystem(const Mount& mount) {
    if (IsOneOf(mount.fileSystem, pseudoFileSystems) || IsHidden(mount.mountPoint) ||
        IsOneOf(mount.mountPoint, temporaryFolders)) {
        return true;
    }
    if (IsUnder(mount.mountPoint, "/run/media")) {
        return false;
    }
    return std::any_of(systemFolders.begin(), systemFolders.end(),
                       [&](std::string_view folder) { return IsUnder(mount.mountPoint, folder); });
}

std::string LabelOf(const Mount& mount, const std::vector<VolumeLabel>& labels) {
    for (const VolumeLabel& label : labels) {
        if ((!label.majorMinor.empty() && label.majorMinor == mount.majorMinor) ||
            (!label.device.empty() && label.device == mount.source)) {
            return label.label;
        }
    }
    return {};
}

/// `path` with "." and ".." taken out, as far as the text tells.
std::string Normalised(const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else {
            parts.push_back(name);
        }
    }
    std::string result;
    for (const std::string& part : parts) {
        result += "/" + part;
    }
    return result.empty() ? "/" : result;
}

// A volume the kernel serves from a disk or from memory answers at once; the others may wait
// on a network, a program or a medium.
bool AnswersAtOnce(const Volume& volume) {
    return !volume.isNetwork && !volume.fileSystem.starts_with("fuse") &&
           volume.fileSystem != "autofs";
}

}  // namespace

std::vector<Volume> VolumesFromMountInfo(const std::string& mountInfo,
                                         const std::vector<VolumeLabel>& labels) {
    std::map<std::string, Mount> topmost;
    for (Mount& mount : ParseMountInfo(mountInfo)) {
        topmost[mount.mountPoint] = std::move(mount);
    }
    std::vector<Volume> volumes;
    for (const auto& [mountPoint, mount] : topmost) {
        if (mountPoint != "/" && IsForTheSystem(mount)) {
            continue;
        }
        Volume volume{mountPoint, mount.fileSystem, mount.source, {}, IsNetwork(mount)};
        if (!volume.isNetwork) {
            volume.label = LabelOf(mount, labels);
        }
        volumes.push_back(std::move(volume));
    }
    if (topmost.find("/") == topmost.end()) {
        volumes.insert(volumes.begin(), Volume{"/", {}, {}, {}, false});
    }
    return volumes;
}

std::string VolumeOf(const std::string& path, const std::string& mountInfo) {
    std::string best = "/";
    for (const Volume& volume : VolumesFromMountInfo(mountInfo, {})) {
        if (volume.mountPoint.size() > best.size() && IsUnder(path, volume.mountPoint)) {
            best = volume.mountPoint;
        }
    }
    return best;
}

bool IsMountPoint(const std::string& mountPoint, const std::string& mountInfo) {
    const std::vector<Mount> mounts = ParseMountInfo(mountInfo);
    return std::any_of(mounts.begin(), mounts.end(),
                       [&](const Mount& mount) { return mount.mountPoint == mountPoint; });
}

std::string LabelFromLinkName(const std::string& linkName) {
    return DecodeEscapes(linkName, "\\x", 16, 2);
}

std::vector<VolumeLabel> ReadVolumeLabels(const std::string& folder) {
    std::vector<VolumeLabel> labels;
    const UniqueDirectory directory(::opendir(folder.c_str()));
    if (!directory) {
        return labels;
    }
    const int folderFd = ::dirfd(directory.get());
    while (const dirent* found = ::readdir(directory.get())) {
        const std::string name = found->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        std::string target(4096, '\0');
        const ssize_t length = ::readlinkat(folderFd, name.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            continue;
        }
        target.resize(static_cast<std::size_t>(length));
        VolumeLabel label{LabelFromLinkName(name),
                          Normalised(target.starts_with('/') ? target : folder + "/" + target),
                          {}};
        // The devices the links lead to are nodes in /dev, which never wait.
        struct stat device{};
        if (::fstatat(folderFd, name.c_str(), &device, 0) == 0 && S_ISBLK(device.st_mode)) {
            label.majorMinor =
                std::to_string(major(device.st_rdev)) + ":" + std::to_string(minor(device.st_rdev));
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

std::string ReadMountTable() {
    const UniqueDescriptor fd(::open(LinuxSyscallsInForce().mountTable, O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return {};
    }
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), block, sizeof block);
        if (n > 0) {
            text.append(block, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    return text;
}

std::vector<Volume> ListVolumes() {
    std::vector<Volume> volumes = VolumesFromMountInfo(
        ReadMountTable(), ReadVolumeLabels(LinuxSyscallsInForce().labelFolder));
    // A file mounted over a file (as containers do for /etc/hosts) is no volume to browse.
    std::erase_if(volumes, [](const Volume& volume) {
        struct stat root{};
        return volume.mountPoint != "/" && AnswersAtOnce(volume) &&
               ::fstatat(AT_FDCWD, volume.mountPoint.c_str(), &root, AT_NO_AUTOMOUNT) == 0 &&
               !S_ISDIR(root.st_mode);
    });
    return volumes;
}

}  // namespace os
