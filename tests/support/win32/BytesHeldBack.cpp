/*
 * Gives the file layer's block size as the upper bound.
 */
#include "support/BytesHeldBack.h"

#include "os/FileApi.h"

namespace testing_support {

std::size_t bytesHeldBackAtMost() {
    return os::FileBlockSize;
}

}  // namespace testing_support
