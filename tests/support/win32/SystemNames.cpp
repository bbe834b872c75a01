#include "support/SystemNames.h"

namespace testing_support {

bool letterCaseTellsNamesApart() {
    return false;
}

// A device's name means the device in every folder.
std::string deviceName() {
    return "NUL";
}

}  // namespace testing_support
