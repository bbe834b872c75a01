// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/LockTable.h"

#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "os/linux/LinuxSyscalls.h"

namespace os {

std::optional<FileIds> FilesLockedHere() {
    std::ifstream table(LinuxSyscallsInForce().lockTable);
    if (!table) {
        return std::nullopt;
    }
    FileIds locked;
    // "1: FLOCK  ADVISORY  WRITE 4242 00:2d:131 0 EOF", a waiting lock with "->" before FLOCK;
    // the file as major:minor:inode, the device numbers in hexadecimal.
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string number, type, mode, access, pid, file;
        words >> number >> type;
        if (type == "->") {
            words >> type;
        }
        words >> mode >> access >> pid >> file;
        unsigned fileMajor = 0;
        unsigned fileMinor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &fileMajor, &fileMinor, &inode) == 3) {
            locked.emplace(makedev(fileMajor, fileMinor), static_cast<ino_t>(inode));
        }
    }
    return locked;
}

}  // namespace os
