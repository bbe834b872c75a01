#include "os/ErrorCodes.h"

namespace os {

// The browser's codes are this system's own.
int InOutErrorCode(int lastError) {
    return lastError;
}

}  // namespace os
