// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A writer that is killed, crashes or loses its power in mid-write cannot remove its temporary
// file. Every temporary file is held by its writer, as only a live process can hold a file, for
// as long as it has that name; so one that no one holds was abandoned.

namespace os {

/// Removes from a folder the temporary files named as TemporaryNames.h says that their writers
/// abandoned: regular files of this user's that no one holds. Never follows a link and never
/// removes anything else, whatever its name: not a file another process holds, on this machine
/// or, as far as the file system's locks reach, on another; not a folder, a link or a file of
/// another name or owner. Failures are ignored: what cannot be removed now is tried again next
/// time.
///
/// How a file is looked at, opened, told to be abandoned and removed is the system's own; `Folder`
/// is the system's view of the folder (posix/AbandonedFiles.h, win32/AbandonedFiles.h):
/// - Candidates(): the entries of the folder that have a temporary file's name;
/// - MayBeAbandoned(candidate): what can be told without opening it, since opening a device can
///   act on it, and on some file systems any open disturbs a live writer;
/// - Open(candidate): the file opened to be removed, as the owner of what the system opened;
///   not Valid() where it is gone or cannot be opened so;
/// - IsAbandoned(opened, candidate): it is the file looked at, it is ours, and no one holds it;
/// - Remove(opened, candidate): removes it while it is open, so that no writer takes it meanwhile.
template <typename Folder>
void RemoveAbandonedTemporaryFiles(Folder& folder) {
    // The names first, so that nothing is removed from the folder while it is being read.
    for (auto& candidate : folder.Candidates()) {
        if (!folder.MayBeAbandoned(candidate)) {
            continue;
        }
        const auto opened = folder.Open(candidate);
        if (opened.Valid() && folder.IsAbandoned(opened, candidate)) {
            folder.Remove(opened, candidate);
        }
    }
}

}  // namespace os
