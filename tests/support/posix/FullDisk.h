#pragma once

#include <cstddef>

namespace testing_support {

/// Makes the disk the file layer writes to full once `room` more bytes have been written to it:
/// a write that finds it full fails with ENOSPC, one that fills it is cut short. Set it while an
/// os::ScopedSyscalls lives, which restores the real disk.
void fillTheDiskAfter(std::size_t room);

/// How many writes the full disk has refused since it was set.
int writesTheFullDiskRefused();

}  // namespace testing_support
