/*
 * Gives the errno code and the message that stand for a failure. codeFor and reasonFor both read
 * the one switch in reasonOf, so a code and its text cannot drift apart.
 */
#include "support/SystemReasons.h"

#include <cerrno>

namespace testing_support {

namespace {

struct Reason {
    int code;
    const char* text;
};

// One code may stand for several failures: a missing file and a missing folder are both ENOENT.
Reason reasonOf(SystemFailure failure) {
    // Without a default case, a compiler that checks switches can point out a failure added to the
    // enum but not here.
    switch (failure) {
        case SystemFailure::FileNotFound:
        case SystemFailure::FolderNotFound:
            return {ENOENT, "No such file or directory."};
        case SystemFailure::IsAFolder:
            return {EISDIR, "Is a directory."};
        case SystemFailure::NotAFolder:
            return {ENOTDIR, "Not a directory."};
        case SystemFailure::IsADevice:
            return {ENOTSUP, "Operation not supported."};
        case SystemFailure::InUse:
            return {EBUSY, "Device or resource busy."};
        case SystemFailure::NotReady:
            return {ENODEV, "No such device."};
    }
    // Reached by a value that no case names: code 0 and an empty text.
    return {0, ""};
}

}  // namespace

int codeFor(SystemFailure failure) {
    return reasonOf(failure).code;
}

std::string reasonFor(SystemFailure failure) {
    return reasonOf(failure).text;
}

}  // namespace testing_support
