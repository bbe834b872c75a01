#include "support/FolderWithoutUnnamedFiles.h"

namespace testing_support {

// Windows has no unnamed files anywhere.
FolderWithoutUnnamedFiles::FolderWithoutUnnamedFiles()
    : folder_(std::make_unique<TemporaryFolder>()) {}

FolderWithoutUnnamedFiles::~FolderWithoutUnnamedFiles() = default;

}  // namespace testing_support
