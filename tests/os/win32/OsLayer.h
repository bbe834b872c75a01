#pragma once

// The system interfaces under test. <windows.h> turns several of their names into its own
// macros of the same values, so it comes after them, and the one value the tests name through
// the layer is taken here.

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/Drives.h"
#include "os/EnterFolder.h"
#include "os/ErrorCodes.h"
#include "os/FileApi.h"
#include "os/FileIdentity.h"
#include "os/Paths.h"
#include "os/ReplacementFile.h"
#include "os/ShellExecute.h"

namespace win32_testing {

inline constexpr os::HANDLE noHandle = os::INVALID_HANDLE_VALUE;

}  // namespace win32_testing
