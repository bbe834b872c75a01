// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/linux/FileExtents.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace testing_support {

// Asks the file system for a file's extents in batches of 64 and adds up their lengths, shared
// blocks apart from the file's own. Each batch begins where the last extent of the one before
// ended, until an extent carries the last flag or a batch comes back empty.
std::optional<FileExtents> extentsOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    constexpr unsigned batch = 64;
    // The extents follow the header in the same memory, so one buffer has room for both.
    std::vector<char> buffer(sizeof(fiemap) + batch * sizeof(fiemap_extent));
    FileExtents extents;
    std::uint64_t start = 0;
    for (bool last = false; !last;) {
        // Request and answer share the buffer, so the previous answer is cleared first.
        std::fill(buffer.begin(), buffer.end(), 0);
        auto* map = reinterpret_cast<fiemap*>(buffer.data());
        map->fm_start = start;
        map->fm_length = FIEMAP_MAX_OFFSET - start;
        map->fm_flags = FIEMAP_FLAG_SYNC;  // else delayed allocation shows no blocks yet
        map->fm_extent_count = batch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0) {
            // Kept before the close, which may change errno.
            const int error = errno;
            ::close(fd);
            if (error == EOPNOTSUPP) {
                return std::nullopt;
            }
            throw std::runtime_error("no extents of " + path + ": " + std::strerror(error));
        }
        // An empty file has no extent to carry the last flag; without this the loop would not end.
        if (map->fm_mapped_extents == 0) {
            break;
        }
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const fiemap_extent& extent = map->fm_extents[i];
            (extent.fe_flags & FIEMAP_EXTENT_SHARED ? extents.shared : extents.own) +=
                extent.fe_length;
            // An extent at 4096 of length 8192 makes the next request start at 12288.
            start = extent.fe_logical + extent.fe_length;
            last = last || (extent.fe_flags & FIEMAP_EXTENT_LAST);
        }
    }
    ::close(fd);
    return extents;
}

}  // namespace testing_support
