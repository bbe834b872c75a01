#pragma once

#include <string>

namespace testing_support {

/// Failures that every system reports, each in its own words.
enum class SystemFailure {
    FileNotFound,    // no file of that name
    FolderNotFound,  // a folder on the way to the file is missing
    IsAFolder,       // a folder where a file is opened or created
};

/// The system's reason for `failure` as the error box shows it, closing the sentence it ends.
std::string reasonFor(SystemFailure failure);

}  // namespace testing_support
