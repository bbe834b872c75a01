#include "toolkit/TDriveComboBox.h"

#include <fstream>
#include <sstream>

#include "os/CurrentDirectory.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

/// Undoes the octal escapes (\040 for a space) with which the kernel writes blanks and
/// backslashes in a mount point.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](std::size_t at, char highest) {
            return at < field.size() && field[at] >= '0' && field[at] <= highest;
        };
        if (field[i] == '\\' && isOctal(i + 1, '3') && isOctal(i + 2, '7') && isOctal(i + 3, '7')) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool HoldsPath(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/") {
        return path.starts_with('/');
    }
    return path == mountPoint || (path.starts_with(mountPoint) && path[mountPoint.size()] == '/');
}

std::string ReadMountInfo() {
    std::ifstream in("/proc/self/mountinfo");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string MountPointOf(const std::string& path, const std::string& mountInfo) {
    std::string best = "/";
    std::istringstream lines(mountInfo);
    std::string line;
    while (std::getline(lines, line)) {
        // Fields: mount id, parent id, major:minor, root, mount point, ...
        std::istringstream fields(line);
        std::string ignored;
        std::string field;
        if (!(fields >> ignored >> ignored >> ignored >> ignored >> field)) {
            continue;
        }
        const std::string mountPoint = Unescape(field);
        if (mountPoint.size() > best.size() && HoldsPath(mountPoint, path)) {
            best = mountPoint;
        }
    }
    return best;
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    const std::string mountPoint = MountPointOf(os::GetCurrentDirectoryA(), ReadMountInfo());
    addItem(DisplayText(mountPoint).toLower(), ToByteArray(mountPoint));
    setCurrentIndex(0);
}

}  // namespace toolkit
