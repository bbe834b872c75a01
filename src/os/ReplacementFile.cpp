/*
 * Close lets go of handle_ alone; held_ keeps the file for Commit.
 */
#include "os/ReplacementFile.h"

#include <utility>

namespace os {

ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : temporaryPrefix_(std::move(temporaryPrefix)) {}

bool ReplacementFile::Close() {
    return handle_.Close();
}

}  // namespace os
