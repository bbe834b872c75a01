// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementFile.h"

// One replacement for every system: the order of its steps is here, each system takes them in
// its own way (ReplacementSteps.h), and the last error is set here alone.

#include <utility>

#include "os/AbandonedTemporaryFiles.h"
#include "os/ReplacementSteps.h"

namespace os {

namespace {

bool Fail(int code) {
    SetLastError(code);
    return false;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : temporaryPrefix_(std::move(temporaryPrefix)) {}

ReplacementFile::~ReplacementFile() {
    Close();
    if (!committed_) {
        replacement::RemoveTemporary(held_, temporaryPath_);
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    replacement::Target target;
    if (const int error = replacement::FindTarget(targetPath, target)) {
        return Fail(error);
    }
    targetPath_ = target.path;
    RemoveAbandonedTemporaryFiles(target.folder, replacement::HiddenPrefix(temporaryPrefix_));
    if (const int error =
            replacement::OpenTemporary(target, temporaryPrefix_, handle_, held_, temporaryPath_)) {
        return Fail(error);
    }
    return true;
}

bool ReplacementFile::Close() {
    return handle_.Close();
}

bool ReplacementFile::Commit() {
    if (handle_.Valid() || committed_ || !held_.Valid()) {
        return Fail(replacement::NotOpenError());
    }
    // Only a file that replaces another is synced: under a new name it is written as the
    // system's own copy writes it, its inputs still there to join again. (A file that takes the
    // name between this look and the move is replaced unsynced.)
    replacement::Earlier earlier = replacement::FindEarlier(targetPath_);
    if (earlier.exists) {
        if (const int error = replacement::PutDataOnDevice(held_.Get())) {
            return Fail(error);
        }
    }
    if (const int error =
            replacement::MoveIn(held_, temporaryPath_, targetPath_, temporaryPrefix_, earlier)) {
        return Fail(error);
    }
    committed_ = true;
    // Failing here, the new file has the name already, but may lose it in a power cut.
    const int nameError = earlier.exists ? replacement::PutNameOnDevice(held_, targetPath_) : 0;
    replacement::LetGo(held_, targetPath_, earlier);
    return nameError == 0 || Fail(nameError);
}

}  // namespace os
