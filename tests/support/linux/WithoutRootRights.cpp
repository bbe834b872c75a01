/*
 * Switches the thread's file-system user and group ids to nobody and back to root's, and does
 * nothing when the tests do not run as root.
 */
#include "support/posix/WithoutRootRights.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr int nobody = 65534;

}  // namespace

WithoutRootRights::WithoutRootRights() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_) {
        ::setfsuid(nobody);
        ::setfsgid(nobody);
    }
}

WithoutRootRights::~WithoutRootRights() {
    if (wasRoot_) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
}

bool WithoutRootRights::works() {
    WithoutRootRights user;
    // setfsuid returns the previous id whether it succeeds or not, and -1 is no valid id, so this
    // reads the id without changing it.
    return !user.wasRoot_ || static_cast<int>(::setfsuid(static_cast<uid_t>(-1))) == nobody;
}

}  // namespace testing_support
