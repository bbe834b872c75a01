// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/JoinInAnotherProcess.h"

#include <windows.h>

#include <string>

namespace testing_support {

namespace {

// Converts UTF-8 to UTF-16 in two calls, the first of which only measures. Empty text returns
// early because MultiByteToWideChar treats a length of zero as an error.
std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

// One argument as the C run time splits a command line: quoted, its quotes escaped.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    for (wchar_t c : argument) {
        if (c == L'"') {
            quoted += L'\\';
        }
        quoted += c;
    }
    return quoted + L"\"";
}

// The exit code TerminateProcess gives it, which it never returns itself.
constexpr UINT killedCode = 137;

std::wstring JoinerBesideThisProgram() {
    std::wstring self(MAX_PATH, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), MAX_PATH);
    self.resize(length);
    // Keeps the folder with its closing backslash: C:\\t\\a.exe gives
    // C:\\t\\quillect_test_joiner.exe.
    return self.substr(0, self.rfind(L'\\') + 1) + L"quillect_test_joiner.exe";
}

}  // namespace

// Owns the child's handle and the writing end of its input pipe. wait() closes both and sets them
// to null, so only the first call can report an exit code; later ones return -1.
struct JoinInAnotherProcess::Process {
    ::HANDLE process = nullptr;
    ::HANDLE input = nullptr;  // its standard input, which it waits on

    // Waits for it to end; its exit code, or -1 when there was nothing to wait for.
    long wait() {
        // Closed before the wait, since the end of its input is what lets the child go on; the
        // other way round, the wait could run to its time limit.
        if (input != nullptr) {
            ::CloseHandle(input);
            input = nullptr;
        }
        if (process == nullptr) {
            return -1;
        }
        DWORD code = 0;
        // A child that has not ended after 60 seconds gives -1, just as one that was never started
        // does.
        const bool ended = ::WaitForSingleObject(process, 60000) == WAIT_OBJECT_0 &&
                           ::GetExitCodeProcess(process, &code);
        ::CloseHandle(process);
        process = nullptr;
        return ended ? static_cast<long>(code) : -1;
    }
};

// Starts the joiner with pipes for its input and output, then blocks until its first line tells
// whether it is under way. If a pipe or the process cannot be made, the process handle stays null,
// and kill() and finish() return false.
JoinInAnotherProcess::JoinInAnotherProcess(const std::string& input, const std::string& target,
                                           const std::string& temporaryPrefix)
    : process_(std::make_unique<Process>()) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    ::HANDLE childInput = nullptr, toChild = nullptr, fromChild = nullptr, childOutput = nullptr;
    if (!::CreatePipe(&childInput, &toChild, &inherited, 0)) {
        return;
    }
    if (!::CreatePipe(&fromChild, &childOutput, &inherited, 0)) {
        ::CloseHandle(childInput);
        ::CloseHandle(toChild);
        return;
    }
    // Only the child's own ends are inherited.
    ::SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
    std::wstring commandLine = Quoted(JoinerBesideThisProgram()) + L" " + Quoted(Wide(input)) +
                               L" " + Quoted(Wide(target)) + L" " + Quoted(Wide(temporaryPrefix));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // The command line is passed from a string of our own because CreateProcessW may write into
    // that buffer.
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                         nullptr, nullptr, &startup, &started)) {
        ::CloseHandle(started.hThread);
        process_->process = started.hProcess;
    }
    ::CloseHandle(childInput);
    ::CloseHandle(childOutput);
    process_->input = toChild;
    std::string said;
    char c;
    DWORD read = 0;
    // The child's end of the output pipe is closed here by now, so if the child ends without a
    // word the read fails and the loop stops instead of hanging.
    while (process_->process != nullptr && ::ReadFile(fromChild, &c, 1, &read, nullptr) &&
           read == 1 && c != '\n') {
        if (c != '\r') {
            said += c;
        }
    }
    ::CloseHandle(fromChild);
    underWay_ = said == "under way";
}

// After an earlier kill() or finish() the handles are null, and this does nothing more.
JoinInAnotherProcess::~JoinInAnotherProcess() {
    kill();
}

bool JoinInAnotherProcess::kill() {
    if (process_->process != nullptr) {
        ::TerminateProcess(process_->process, killedCode);
    }
    // True only if the child was still running: one that had already ended keeps its own exit
    // code.
    return process_->wait() == killedCode;
}

bool JoinInAnotherProcess::finish() {
    return process_->wait() == 0;
}

}  // namespace testing_support
