// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system's headers for the Win32 layer, included through here only. <windows.h> turns the
// names of the program's constants (GENERIC_READ, CREATE_NEW, SW_SHOW and the others) into its
// own macros, so the program's headers come before it: this header takes their values first,
// includes the system's headers, and checks that the program passes the system's own values
// through. Include it after the os headers a file needs; an os header that comes after it stops
// the build (os/WindowsMacroCheck.h).

#include <cstdint>

#include "os/FileApi.h"
#include "os/ShellExecute.h"

namespace os::win32::program {

inline constexpr std::uint32_t genericRead = os::GENERIC_READ;
inline constexpr std::uint32_t genericWrite = os::GENERIC_WRITE;
inline constexpr std::uint32_t shareRead = os::FILE_SHARE_READ;
inline constexpr std::uint32_t shareWrite = os::FILE_SHARE_WRITE;
inline constexpr std::uint32_t createNew = os::CREATE_NEW;
inline constexpr std::uint32_t createAlways = os::CREATE_ALWAYS;
inline constexpr std::uint32_t openExisting = os::OPEN_EXISTING;
inline constexpr std::uint32_t hidden = os::FILE_ATTRIBUTE_HIDDEN;
inline constexpr std::uint32_t normal = os::FILE_ATTRIBUTE_NORMAL;
inline constexpr std::uint32_t replaceExisting = os::MOVEFILE_REPLACE_EXISTING;
inline constexpr int show = os::SW_SHOW;

}  // namespace os::win32::program

#include <windows.h>
// The shell's and COM's headers need <windows.h> before them.
#include <objbase.h>
#include <shellapi.h>

static_assert(os::win32::program::genericRead == GENERIC_READ &&
              os::win32::program::genericWrite == GENERIC_WRITE);
static_assert(os::win32::program::shareRead == FILE_SHARE_READ &&
              os::win32::program::shareWrite == FILE_SHARE_WRITE);
static_assert(os::win32::program::createNew == CREATE_NEW &&
              os::win32::program::createAlways == CREATE_ALWAYS &&
              os::win32::program::openExisting == OPEN_EXISTING);
static_assert(os::win32::program::hidden == FILE_ATTRIBUTE_HIDDEN &&
              os::win32::program::normal == FILE_ATTRIBUTE_NORMAL);
static_assert(os::win32::program::replaceExisting == MOVEFILE_REPLACE_EXISTING);
static_assert(os::win32::program::show == SW_SHOW);
static_assert(sizeof(os::File) == sizeof(HANDLE));

namespace os::win32 {

/// The system's handle behind a file of the layer's, which holds the handle's value as it is.
inline HANDLE SystemHandle(File file) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file));
}

/// The layer's file of an open handle of the system's.
inline File FileOf(HANDLE handle) {
    return static_cast<File>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace os::win32
