/*
 * Names the running benchmark after its executable file, without folder or extension.
 */
#include "BenchmarkName.h"

#include <windows.h>

#include <filesystem>

std::string benchmarkName() {
    wchar_t program[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).stem().string();
}
