#include "os/EnterFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

// Enters a long path by runs of whole folders, each short enough for one call. A single name
// too long for any call goes alone, and the system refuses it.
bool EnterPiecewise(const std::string& path) {
    std::size_t start = 0;
    if (path.starts_with('/')) {
        if (!SetCurrentDirectoryA("/")) {
            return false;
        }
        start = 1;
    }
    while (start < path.size()) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start) {
                end = std::min(path.find('/', start), path.size());
            }
        }
        if (end > start && !SetCurrentDirectoryA(path.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

bool EnterFolder(const std::string& path) {
    if (path.size() < PATH_MAX) {
        return SetCurrentDirectoryA(path);
    }
    const UniqueDescriptor before(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const bool entered = EnterPiecewise(path);
    if (!entered && before.Valid()) {
        const int reason = GetLastError();
        if (::fchdir(before.Get()) != 0) {
            // The folder it was in cannot be entered again; there is nothing better to go to.
        }
        SetLastError(reason);
    }
    return entered;
}

}  // namespace os
