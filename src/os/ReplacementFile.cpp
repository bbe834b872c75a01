// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementFile.h"

// One replacement for every system: the order of its steps is here, each system takes them in
// its own way (ReplacementSteps.h), and the last error is set here alone.

namespace os {

namespace {

bool Fail(int code) {
    SetLastError(code);
    return false;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : state_(replacement::NewState(temporaryPrefix)) {}

ReplacementFile::~ReplacementFile() {
    Close();
    if (!committed_) {
        replacement::RemoveTemporary(*state_);
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    if (const int error = replacement::FindTarget(*state_, targetPath)) {
        return Fail(error);
    }
    replacement::RemoveAbandonedBeside(*state_);
    if (const int error = replacement::OpenTemporary(*state_, handle_)) {
        return Fail(error);
    }
    return true;
}

bool ReplacementFile::Close() {
    return handle_.Close();
}

bool ReplacementFile::Commit() {
    if (handle_.Valid() || committed_ || !replacement::HoldsTemporary(*state_)) {
        return Fail(replacement::NotOpenError());
    }
    // Only a file that replaces another is synced: under a new name it is written as the
    // system's own copy writes it, its inputs still there to join again. (A file that takes the
    // name between this look and the move is replaced unsynced.)
    const bool replaces = replacement::FindFileToReplace(*state_);
    if (replaces) {
        if (const int error = replacement::PutDataOnDevice(*state_)) {
            return Fail(error);
        }
    }
    if (const int error = replacement::MoveIn(*state_)) {
        return Fail(error);
    }
    committed_ = true;
    // Failing here, the new file has the name already, but may lose it in a power cut.
    const int nameError = replaces ? replacement::PutNameOnDevice(*state_) : 0;
    replacement::ReleaseRenamedFile(*state_);
    return nameError == 0 || Fail(nameError);
}

}  // namespace os
