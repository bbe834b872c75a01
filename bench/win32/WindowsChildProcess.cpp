// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/WindowsChildProcess.h"

#include <windows.h>

#include <string>

#include "QuitBenchmark.h"

// Runs the command line as a child process whose standard output goes to the NUL device, waits for
// it without a time limit and measures that span; a failed start or a nonzero exit code ends the
// benchmark instead of giving a time.
std::chrono::steady_clock::duration runCommandLine(const std::wstring& commandLine) {
    // TRUE makes the NUL handle inheritable; without it the child could not write to it as its
    // standard output.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE nowhere = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = nowhere;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring writable = commandLine;  // CreateProcessW may write into its command line
    PROCESS_INFORMATION process{};
    const auto start = std::chrono::steady_clock::now();
    const bool started = ::CreateProcessW(nullptr, writable.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process);
    // Read at once, since later calls may overwrite the thread's last error.
    const DWORD startError = started ? 0 : ::GetLastError();
    DWORD exitCode = 1;
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
    }
    // Taken before the handles are closed and the exit code is read, so that this work is not
    // timed.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (nowhere != INVALID_HANDLE_VALUE) {
        ::CloseHandle(nowhere);
    }
    if (!started) {
        quitBenchmark("cannot start the command line (error " + std::to_string(startError) + ")");
    }
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (exitCode != 0) {
        quitBenchmark("the command line failed (exit code " + std::to_string(exitCode) + ")");
    }
    return elapsed;
}
