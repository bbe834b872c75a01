// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileApi.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "os/ReadAhead.h"
#include "os/win32/FileCalls.h"
#include "os/win32/FileOpening.h"
#include "os/win32/HeldBackWrites.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

using win32::SystemHandle;

constexpr DWORD blockSize = FileBlockSize;

bool Fail(DWORD code) {
    ::SetLastError(code);
    return false;
}

// A file opened through CreateFileA: its read-ahead and a block of writes held back, each
// allocated once it is needed; their sizes never change, whatever is copied through them.
struct OpenFile {
    ReadAhead readAhead;
    std::unique_ptr<char[]> writeBlock;
    DWORD heldBack = 0;  // bytes at the start of writeBlock not yet written
    DWORD error = 0;     // the first failed write's reason: nothing is written after it
};

// Keyed by the system's handle, which the program holds as it is: other code of this layer may
// hand it to the system directly. The table changes under a lock, and its entries stay where
// they are while others come and go.
class OpenFiles {
  public:
    static OpenFile* Find(HANDLE file) {
        const std::lock_guard lock(mutex_);
        const auto found = files_.find(file);
        return found == files_.end() ? nullptr : &found->second;
    }
    // The value may have been another file's that was closed behind this layer's back.
    static void Add(HANDLE file) {
        const std::lock_guard lock(mutex_);
        files_.insert_or_assign(file, OpenFile{});
    }
    static void Remove(HANDLE file) {
        const std::lock_guard lock(mutex_);
        files_.erase(file);
    }

  private:
    static inline std::mutex mutex_;
    static inline std::unordered_map<HANDLE, OpenFile> files_;
};

int SystemRead(HANDLE file, void* buffer, DWORD count) {
    DWORD read = 0;
    if (!win32::FileCallsInForce().readFile(file, buffer, count, &read, nullptr)) {
        return -1;
    }
    return static_cast<int>(read);
}

// Writes everything or fails; returns 0 or the system's reason. Called even for nothing to
// write, so that a handle without write access fails as such.
DWORD WriteAll(HANDLE file, const char* data, DWORD count) {
    do {
        DWORD written = 0;
        if (!win32::FileCallsInForce().writeFile(file, data, count, &written, nullptr)) {
            const DWORD reason = ::GetLastError();
            return reason != 0 ? reason : ERROR_WRITE_FAULT;  // 0 would read as success
        }
        if (written == 0 && count > 0) {
            return ERROR_DISK_FULL;  // a write that moves nothing would otherwise loop for ever
        }
        data += written;
        count -= written;
    } while (count > 0);
    return 0;
}

// Once this returns 0, everything written is in the file; else the reason of the write that
// failed, which stays with the handle.
DWORD WriteHeldBack(HANDLE system, OpenFile& file) {
    if (file.error == 0 && file.heldBack > 0) {
        file.error = WriteAll(system, file.writeBlock.get(), file.heldBack);
    }
    file.heldBack = 0;
    return file.error;
}

// Gives unread read-ahead back to the file, so that a write lands where the caller expects.
bool DropReadAhead(HANDLE system, OpenFile& file) {
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(file.readAhead.TakeBack());
    return back.QuadPart == 0 || ::SetFilePointerEx(system, back, nullptr, FILE_CURRENT);
}

}  // namespace

File CreateFileA(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
                 void* securityAttributes, std::uint32_t creationDisposition,
                 std::uint32_t flagsAndAttributes, File templateFile) {
    win32::QuietDriveErrors quiet;
    const std::wstring path = win32::SystemPath(fileName);
    if (path.empty()) {
        Fail(fileName.empty() ? ERROR_PATH_NOT_FOUND : ::GetLastError());
        return NoFile;
    }
    File file = NoFile;
    if (const int reason =
            win32::OpenSystemFile(path, desiredAccess, shareMode, securityAttributes,
                                  creationDisposition, flagsAndAttributes, templateFile, file)) {
        Fail(static_cast<DWORD>(reason));
        return NoFile;
    }
    return file;
}

int ReadFile(File file, void* buffer, int count) {
    if (file == NoFile || count < 0) {
        Fail(file == NoFile ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return -1;
    }
    const HANDLE system = SystemHandle(file);
    OpenFile* open = OpenFiles::Find(system);
    if (open == nullptr) {
        return SystemRead(system, buffer, static_cast<DWORD>(count));
    }
    if (const DWORD reason = WriteHeldBack(system, *open)) {
        Fail(reason);
        return -1;
    }
    return open->readAhead.Read(static_cast<char*>(buffer), count, [system](char* into, int size) {
        return SystemRead(system, into, static_cast<DWORD>(size));
    });
}

bool WriteFile(File file, const void* buffer, int count) {
    if (file == NoFile || count < 0) {
        return Fail(file == NoFile ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    }
    const HANDLE system = SystemHandle(file);
    const char* data = static_cast<const char*>(buffer);
    DWORD left = static_cast<DWORD>(count);
    OpenFile* open = OpenFiles::Find(system);
    if (open == nullptr) {
        const DWORD reason = WriteAll(system, data, left);
        return reason == 0 || Fail(reason);
    }
    if (open->error != 0) {
        return Fail(open->error);
    }
    if (!DropReadAhead(system, *open)) {
        return false;
    }
    if (!open->writeBlock) {
        // A handle without write access fails at its first write, not at a later one.
        if (const DWORD reason = WriteAll(system, data, 0)) {
            return Fail(reason);
        }
        open->writeBlock = std::make_unique_for_overwrite<char[]>(blockSize);
    }
    while (left > 0) {
        // A request of a block or more, with nothing held back, goes to the system whole.
        if (open->heldBack == 0 && left >= blockSize) {
            open->error = WriteAll(system, data, left);
            return open->error == 0 || Fail(open->error);
        }
        const DWORD piece = std::min(left, blockSize - open->heldBack);
        std::memcpy(open->writeBlock.get() + open->heldBack, data, piece);
        open->heldBack += piece;
        data += piece;
        left -= piece;
        if (open->heldBack == blockSize) {
            if (const DWORD reason = WriteHeldBack(system, *open)) {
                return Fail(reason);
            }
        }
    }
    return true;
}

bool CloseHandle(File file) {
    if (file == NoFile) {
        // The same value is the process's own pseudo handle, which must not be "closed".
        return Fail(ERROR_INVALID_HANDLE);
    }
    const HANDLE system = SystemHandle(file);
    const int writeError = win32::WriteHeldBackBytes(file);
    OpenFiles::Remove(system);
    const bool closed = ::CloseHandle(system) != 0;
    return writeError == 0 ? closed : Fail(static_cast<DWORD>(writeError));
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

namespace os::win32 {

int OpenSystemFile(const std::wstring& path, std::uint32_t desiredAccess, std::uint32_t shareMode,
                   void* securityAttributes, std::uint32_t creationDisposition,
                   std::uint32_t flagsAndAttributes, File templateFile, File& file) {
    QuietDriveErrors quiet;
    // A device may act on being opened and a pipe blocks its reader: only files are opened.
    if (IsDevicePath(path)) {
        return ERROR_INVALID_NAME;
    }
    UniqueHandle opened(::CreateFileW(
        path.c_str(), desiredAccess, shareMode,
        static_cast<SECURITY_ATTRIBUTES*>(securityAttributes), creationDisposition,
        flagsAndAttributes, templateFile == NoFile ? nullptr : SystemHandle(templateFile)));
    if (!opened.Valid()) {
        return static_cast<int>(::GetLastError());
    }
    if (::GetFileType(opened.Get()) != FILE_TYPE_DISK) {
        return ERROR_INVALID_NAME;
    }
    OpenFiles::Add(opened.Get());
    file = FileOf(opened.Release());
    return 0;
}

int WriteHeldBackBytes(File file) {
    const HANDLE system = SystemHandle(file);
    OpenFile* open = OpenFiles::Find(system);
    return open == nullptr ? 0 : static_cast<int>(WriteHeldBack(system, *open));
}

}  // namespace os::win32
