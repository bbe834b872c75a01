// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the program a document type is associated with: writes the document it was
// given and how it was asked to show itself, as UTF-8 lines, to the file that the environment
// variable QUILLECT_OPEN_RECORD names.
#include <windows.h>
// The shell's header needs <windows.h> before it.
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), length, nullptr, nullptr);
    result.resize(result.size() - 1);
    return result;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
    wchar_t record[32768];
    if (::GetEnvironmentVariableW(L"QUILLECT_OPEN_RECORD", record, 32768) == 0) {
        return 2;
    }
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    const std::string text =
        (count > 1 ? Utf8(arguments[1]) : std::string()) + "\n" + std::to_string(show) + "\n";
    ::LocalFree(arguments);
    // Written whole beside the record and then moved there, so the test never reads half of it.
    const std::wstring partial = std::wstring(record) + L".partial";
    const HANDLE file = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    return ok && ::MoveFileExW(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
