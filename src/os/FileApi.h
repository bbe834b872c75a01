// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File operations with the access, sharing and creation rules the join relies on. Names and flags
// follow the desktop file API the program was designed against, so that the program's code maps
// one to one onto it. Every call that fails reports it by its result and sets the last error
// (LastError.h) to the system's reason.
//
// Sharing holds between handles, those of one process included: while a handle opened without
// sharing is open, every other open of the file fails; one opened for reading with read sharing
// lets others open the file for reading only.
//
// Handles may read ahead and write behind in blocks of a fixed size, as an operating system's
// cache does, and may write on a thread of their own while the caller goes on. A failed write
// behind is reported by a later WriteFile or by CloseHandle, and nothing more is written after it.
//
// Different handles may be used on different threads at once; one handle by one thread at a time.

#include <cstdint>
#include <string>

#include "os/LastError.h"
#include "os/WindowsMacroCheck.h"

namespace os {

/// A handle of this layer's to an open file: an entry of its table of open files on POSIX, the
/// value of the system's own handle on Windows. A type of its own, so that it is taken neither
/// for a number nor for a handle of the system's.
enum class File : std::intptr_t {};
/// No file: what CreateFileA returns when it fails, and what it takes for no template.
inline constexpr File NoFile{-1};

inline constexpr std::uint32_t GENERIC_READ = 0x80000000u;
inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000u;

inline constexpr std::uint32_t FILE_SHARE_READ = 0x1u;
inline constexpr std::uint32_t FILE_SHARE_WRITE = 0x2u;

inline constexpr std::uint32_t CREATE_NEW = 1;     // fails when the file exists
inline constexpr std::uint32_t CREATE_ALWAYS = 2;  // creates or empties
inline constexpr std::uint32_t OPEN_EXISTING = 3;  // fails when the file is missing

inline constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x2u;
inline constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80u;

inline constexpr std::uint32_t MOVEFILE_REPLACE_EXISTING = 0x1u;

/// Size of a handle's read-ahead and write-behind block.
inline constexpr int FileBlockSize = 128 * 1024;

/// Opens or creates a file. Only regular files can be opened: a folder, FIFO, socket or device is
/// refused without blocking and without side effects. Returns NoFile on failure.
File CreateFileA(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
                 void* securityAttributes, std::uint32_t creationDisposition,
                 std::uint32_t flagsAndAttributes, File templateFile);

/// Reads up to `count` bytes. Returns the number read, 0 at end of file, -1 on failure (also on
/// an invalid handle). A short count does not mean end of file. Interrupted calls are retried.
int ReadFile(File file, void* buffer, int count);

/// Writes all `count` bytes or fails. Returns false on failure, including a failure of an
/// earlier write-behind once it is known, and on an invalid handle.
bool WriteFile(File file, const void* buffer, int count);

/// Waits until everything written behind is written, and closes. Returns false when the flush or
/// the close failed; the handle is released either way. Closing NoFile does nothing and returns
/// false.
bool CloseHandle(File file);

/// The full path of `fileName` against the current directory; does not test that it exists.
/// Any length the caller passes is kept whole. Empty with GetLastError() when a relative name
/// cannot be resolved: where the current directory has been removed, no other folder stands in.
std::string GetFullPathNameA(const std::string& fileName);

/// Renames a file, replacing an existing one when MOVEFILE_REPLACE_EXISTING is given.
bool MoveFileExA(const std::string& existingFileName, const std::string& newFileName,
                 std::uint32_t flags);

/// Removes a file.
bool DeleteFileA(const std::string& fileName);

}  // namespace os
