#include "support/posix/RefusedFolder.h"

#include <unistd.h>

#include <cerrno>

namespace testing_support {

namespace {

// The seam takes a plain function, so the refusal in force is kept here.
std::string refusedPath;
int refusedError = 0;

}  // namespace

RefusedFolder::RefusedFolder(const std::string& path, int error) {
    refusedPath = path;
    refusedError = error;
    os::SyscallsInForce().chdir = [](const char* folder) {
        if (refusedPath == folder) {
            errno = refusedError;
            return -1;
        }
        return ::chdir(folder);
    };
}

RefusedFolder::~RefusedFolder() {
    refusedPath.clear();
}

}  // namespace testing_support
