// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The steps of a replacement file that each system takes in its own way (posix/ with what is
// Linux's own in linux/, and win32/). ReplacementFile.cpp takes them in the one order every
// system shares. Each step returns 0 or the system's code for why it failed: only the replacement
// file's own calls set the last error.

#include <cstdint>
#include <string>

#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/WindowsMacroCheck.h"

namespace os::replacement {

/// The code for a replacement file that is not in the state a call needs: not created, still
/// open, or committed already.
int NotOpenError();

/// The file a replacement is to take the place of, as Create finds it.
struct Target {
    std::string path;     // the file a link at the given path leads to, else that path
    std::string folder;   // the folder of `path`, where the temporary file is made
    bool exists = false;  // a file has that name now
    /// Its permission bits, where the new file takes them at its creation (POSIX).
    std::uint32_t permissions = 0;
};

/// Finds the target that `path` names, refusing one that could not be replaced once the new file
/// is written: one that is no regular file, or that the user may not replace.
int FindTarget(const std::string& path, Target& target);

/// What the names of the temporary files begin with in their folder: `prefix`, hidden there as
/// the system hides files by their names, where it does.
std::string HiddenPrefix(const std::string& prefix);

/// Opens the temporary file beside the target for reading and writing without sharing, unnamed
/// where the folder's file system has unnamed files, and ready to take the place of a file that
/// is there; and `held`, a second handle that holds it from when `file` is closed until it has
/// the target's name. `temporaryPath` is its name, empty for an unnamed file.
int OpenTemporary(const Target& target, const std::string& prefix, FileHandle& file,
                  FileHandle& held, std::string& temporaryPath);

/// What Commit finds under the target's name before the new file takes it.
struct Earlier {
    bool exists = false;  // a file has the name: the new one is synced before it replaces it
    /// Where files carry attributes (Windows), those the new file is to show once it has the
    /// name, as the earlier file did or as a new file does; and whether it shows them already.
    std::uint32_t attributes = 0;
    bool shown = false;
};

/// Looks under the target's name.
Earlier FindEarlier(const std::string& targetPath);

/// Puts the bytes of the file `held` on its device. A sync that the file system answers as one
/// it cannot make stops nothing: the bytes are as safe as that file system keeps them.
int PutDataOnDevice(File held);

/// Gives the closed temporary file, held by `held`, the target's name, replacing what is there;
/// may let go of `held` where the name is given otherwise than through it. Fails leaving the
/// target as it was.
int MoveIn(FileHandle& held, const std::string& temporaryPath, const std::string& targetPath,
           const std::string& prefix, Earlier& earlier);

/// Puts the name the new file was just given on the device, as a sync of its folder or of the
/// renamed file does; a sync the file system cannot make stops nothing, as above.
int PutNameOnDevice(const FileHandle& held, const std::string& targetPath);

/// Lets go of the new file once it has the name, giving it what it could not be given before.
void LetGo(FileHandle& held, const std::string& targetPath, const Earlier& earlier);

/// Removes a temporary file that was never given the target's name, and lets go of it.
void RemoveTemporary(FileHandle& held, const std::string& temporaryPath);

}  // namespace os::replacement
