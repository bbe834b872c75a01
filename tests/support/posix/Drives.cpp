#include "support/Drives.h"

#include "support/posix/TestVolumes.h"

namespace testing_support {

std::string driveOf(const std::string& path) {
    return volumeOf(path);
}

std::string rootWithoutADrive(const TemporaryFolder& folder) {
    folder.makeFolder("unmounted");
    return folder.at("unmounted");
}

}  // namespace testing_support
