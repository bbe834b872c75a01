/*
 * The POSIX answers: names differing in letter case are distinct, and /dev/null is a device.
 */
#include "support/SystemNames.h"

namespace testing_support {

bool letterCaseTellsNamesApart() {
    return true;
}

std::string deviceName() {
    return "/dev/null";
}

}  // namespace testing_support
