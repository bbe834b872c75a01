#include "support/Drives.h"

#include <cctype>
#include <filesystem>

namespace testing_support {

// The system writes a drive's letter in upper case; a path may have been given either.
std::string driveOf(const std::string& path) {
    std::string root = std::filesystem::path(path).root_path().string();
    if (root.size() == 3 && root[1] == ':') {
        root[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
    }
    return root;
}

}  // namespace testing_support
