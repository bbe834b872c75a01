/*
 * Finds the drive of a path by asking volumeOf() alone.
 */
#include "support/Drives.h"

#include "support/linux/TestVolumes.h"

namespace testing_support {

std::string driveOf(const std::string& path) {
    return volumeOf(path);
}

}  // namespace testing_support
