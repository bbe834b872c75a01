// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The steps of a replacement file that each system takes in its own way (posix/ with what is
// Linux's own in linux/, and win32/). ReplacementFile.cpp takes them in the one order every
// system shares. What the steps know of one replacement is a state of the system's own, in which
// the target and its folder stand in the forms the system's calls take, made once. Each step
// returns 0 or the system's code for why it failed, as the calls it makes return theirs to it:
// only the replacement file's own calls set the last error.

#include <memory>
#include <string>

#include "os/FileHandle.h"
#include "os/WindowsMacroCheck.h"

namespace os::replacement {

/// What the steps know of one replacement: the temporary files' prefix, the target and its
/// folder, the temporary file and the handle that holds it from when the caller's handle is
/// closed until it has the target's name, so that no one takes it for an abandoned one
/// meanwhile. Each system defines it beside its steps.
struct State;

struct StateDeleter {
    void operator()(State* state) const;
};
using OwnedState = std::unique_ptr<State, StateDeleter>;

/// The state of a replacement whose temporary files, where they need names, have names that
/// begin with `temporaryPrefix`, hidden there as the system hides files.
OwnedState NewState(const std::string& temporaryPrefix);

/// The code for a replacement file that is not in the state a call needs: not created, still
/// open, or committed already.
int NotOpenError();

/// Finds the target that `path` names, following a link there to the file it leads to, and its
/// folder; refuses one that could not be replaced once the new file is written: one that is no
/// regular file, or that the user may not replace.
int FindTarget(State& state, const std::string& path);

/// Removes the temporary files that ended writers left in the target's folder
/// (AbandonedTemporaryFiles.h). Failures are ignored.
void RemoveAbandonedBeside(const State& state);

/// Opens the temporary file beside the target for reading and writing without sharing, into
/// `file`: unnamed where the folder's file system has unnamed files, and ready to take the place
/// of a file that is there; and holds it.
int OpenTemporary(State& state, FileHandle& file);

/// True while the temporary file is held: from its opening until it is removed or let go of.
bool HoldsTemporary(const State& state);

/// Looks under the target's name before the new file takes it: true where a file has it, which
/// the new one is to be synced before it replaces.
bool FindFileToReplace(State& state);

/// Puts the bytes of the temporary file on its device. A sync that the file system answers as
/// one it cannot make stops nothing: the bytes are as safe as that file system keeps them.
int PutDataOnDevice(State& state);

/// Gives the closed temporary file the target's name, replacing what is there. Fails leaving
/// the target as it was.
int MoveIn(State& state);

/// Puts the name the new file was just given on the device, as a sync of its folder or of the
/// renamed file does; a sync the file system cannot make stops nothing, as above.
int PutNameOnDevice(State& state);

/// Lets go of the new file once it has the target's name, giving it what it could not be given
/// before.
void ReleaseRenamedFile(State& state);

/// Removes a temporary file that was never given the target's name, and lets go of it.
void RemoveTemporary(State& state);

}  // namespace os::replacement
