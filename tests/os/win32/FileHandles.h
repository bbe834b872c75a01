#pragma once

// The two ways the program opens files through the layer: its inputs, and its output.

#include "OsLayer.h"
#include "TestFolder.h"

namespace win32_testing {

inline os::HANDLE OpenForReading(const std::string& name) {
    return os::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, noHandle);
}

inline os::HANDLE CreateForWriting(const std::string& name, DWORD creation = CREATE_ALWAYS) {
    return os::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, creation,
                           FILE_ATTRIBUTE_NORMAL, noHandle);
}

}  // namespace win32_testing
