/*
 * Stands in for a root without a drive with a plain folder of the test.
 */
#include "support/Drives.h"

namespace testing_support {

std::string rootWithoutADrive(const TemporaryFolder& folder) {
    folder.makeFolder("unmounted");
    return folder.at("unmounted");
}

}  // namespace testing_support
