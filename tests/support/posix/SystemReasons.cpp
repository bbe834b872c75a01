#include "support/SystemReasons.h"

namespace testing_support {

std::string reasonFor(SystemFailure failure) {
    switch (failure) {
        case SystemFailure::FileNotFound:
        case SystemFailure::FolderNotFound:
            return "No such file or directory.";
        case SystemFailure::IsAFolder:
            return "Is a directory.";
    }
    return {};
}

}  // namespace testing_support
