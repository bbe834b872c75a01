#include "os/FileApi.h"

namespace {

// The program passes the system's own values through; <windows.h> below turns these names into
// its macros, so the values are taken here to be checked against them.
constexpr std::uint32_t programGenericRead = os::GENERIC_READ;
constexpr std::uint32_t programGenericWrite = os::GENERIC_WRITE;
constexpr std::uint32_t programShareRead = os::FILE_SHARE_READ;
constexpr std::uint32_t programShareWrite = os::FILE_SHARE_WRITE;
constexpr std::uint32_t programCreateNew = os::CREATE_NEW;
constexpr std::uint32_t programCreateAlways = os::CREATE_ALWAYS;
constexpr std::uint32_t programOpenExisting = os::OPEN_EXISTING;
constexpr std::uint32_t programHidden = os::FILE_ATTRIBUTE_HIDDEN;
constexpr std::uint32_t programNormal = os::FILE_ATTRIBUTE_NORMAL;
constexpr std::uint32_t programReplaceExisting = os::MOVEFILE_REPLACE_EXISTING;
constexpr os::HANDLE noHandle = os::INVALID_HANDLE_VALUE;

}  // namespace

#include <windows.h>

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/WideText.h"

namespace {

// Inside namespace os, HANDLE is the program's and the system's macro expands to -1 of it.
const ::HANDLE noSystemHandle = INVALID_HANDLE_VALUE;

}  // namespace

static_assert(programGenericRead == GENERIC_READ && programGenericWrite == GENERIC_WRITE);
static_assert(programShareRead == FILE_SHARE_READ && programShareWrite == FILE_SHARE_WRITE);
static_assert(programCreateNew == CREATE_NEW && programCreateAlways == CREATE_ALWAYS &&
              programOpenExisting == OPEN_EXISTING);
static_assert(programHidden == FILE_ATTRIBUTE_HIDDEN && programNormal == FILE_ATTRIBUTE_NORMAL);
static_assert(programReplaceExisting == MOVEFILE_REPLACE_EXISTING);
static_assert(sizeof(os::HANDLE) == sizeof(::HANDLE));

namespace os {

namespace {

::HANDLE SystemHandle(HANDLE handle) {
    return reinterpret_cast<::HANDLE>(handle);
}

bool Fail(DWORD code) {
    ::SetLastError(code);
    return false;
}

}  // namespace

HANDLE CreateFileA(const std::string& fileName, std::uint32_t desiredAccess,
                   std::uint32_t shareMode, void* securityAttributes,
                   std::uint32_t creationDisposition, std::uint32_t flagsAndAttributes,
                   HANDLE templateFile) {
    win32::QuietDriveErrors quiet;
    const std::wstring path = win32::SystemPath(fileName);
    if (path.empty()) {
        Fail(fileName.empty() ? ERROR_PATH_NOT_FOUND : ::GetLastError());
        return noHandle;
    }
    // A device may act on being opened and a pipe blocks its reader: only files are opened.
    if (win32::IsDevicePath(path)) {
        Fail(ERROR_INVALID_NAME);
        return noHandle;
    }
    const ::HANDLE file = ::CreateFileW(
        path.c_str(), desiredAccess, shareMode,
        static_cast<SECURITY_ATTRIBUTES*>(securityAttributes), creationDisposition,
        flagsAndAttributes, templateFile == noHandle ? nullptr : SystemHandle(templateFile));
    if (file == noSystemHandle) {
        return noHandle;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        Fail(ERROR_INVALID_NAME);
        return noHandle;
    }
    return reinterpret_cast<HANDLE>(file);
}

int ReadFile(HANDLE file, void* buffer, int count) {
    if (file == noHandle || count < 0) {
        Fail(file == noHandle ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return -1;
    }
    DWORD read = 0;
    if (!::ReadFile(SystemHandle(file), buffer, static_cast<DWORD>(count), &read, nullptr)) {
        return -1;
    }
    return static_cast<int>(read);
}

bool WriteFile(HANDLE file, const void* buffer, int count) {
    if (file == noHandle || count < 0) {
        return Fail(file == noHandle ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    }
    const char* data = static_cast<const char*>(buffer);
    DWORD left = static_cast<DWORD>(count);
    // Called even for nothing to write, so that a handle without write access fails as such.
    do {
        DWORD written = 0;
        if (!::WriteFile(SystemHandle(file), data, left, &written, nullptr)) {
            return false;
        }
        if (written == 0 && left > 0) {
            return Fail(ERROR_DISK_FULL);
        }
        data += written;
        left -= written;
    } while (left > 0);
    return true;
}

bool CloseHandle(HANDLE file) {
    if (file == noHandle) {
        // The same value is the process's own pseudo handle, which must not be "closed".
        return Fail(ERROR_INVALID_HANDLE);
    }
    return ::CloseHandle(SystemHandle(file)) != 0;
}

std::string GetFullPathNameA(const std::string& fileName) {
    return win32::ProgramPath(win32::FullPathOf(win32::WideFromUtf8(fileName)));
}

bool MoveFileExA(const std::string& existingFileName, const std::string& newFileName,
                 std::uint32_t flags) {
    win32::QuietDriveErrors quiet;
    return ::MoveFileExW(win32::SystemPath(existingFileName).c_str(),
                         win32::SystemPath(newFileName).c_str(), flags) != 0;
}

bool DeleteFileA(const std::string& fileName) {
    win32::QuietDriveErrors quiet;
    return ::DeleteFileW(win32::SystemPath(fileName).c_str()) != 0;
}

}  // namespace os
