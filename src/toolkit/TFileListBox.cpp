// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TFileListBox.h"

#include <vector>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/EnterFolder.h"
#include "os/Paths.h"
#include "toolkit/ByteText.h"
#include "toolkit/Exception.h"
#include "toolkit/FileMask.h"

namespace toolkit {

TFileListBox::TFileListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {}

void TFileListBox::SetDirectory(const std::string& path, const FolderReading* reading) {
    // Where the system tells letter case apart, "/x/A" and "/x/a" are two folders.
    if (path.empty() || os::SamePath(path, directory_)) {
        return;
    }
    if (!os::EnterFolder(path)) {
        throw LastInOutError();
    }
    directory_ = os::GetCurrentDirectoryA();
    Read(reading != nullptr && reading->folder == directory_ ? reading : nullptr);
}

void TFileListBox::SetMask(const std::string& mask) {
    if (mask == mask_) {
        return;
    }
    mask_ = mask;
    Read(nullptr);
}

void TFileListBox::RereadFolder() {
    Read(nullptr);
}

void TFileListBox::CreateWnd() {
    windowCreated_ = true;
    Read(nullptr);
}

void TFileListBox::Read(const FolderReading* reading) {
    if (!windowCreated_) {
        return;
    }
    if (!os::EnterFolder(directory_)) {
        throw LastInOutError();
    }
    clear();

    // A folder that can be entered but not read lists nothing, like one without matches. The
    // folder is read by "." once current, which works at any depth.
    std::vector<os::DirectoryEntry> readHere;
    if (reading == nullptr) {
        os::ListDirectory(".", readHere);
    }
    std::vector<std::string> names;
    for (const os::DirectoryEntry& entry : reading != nullptr ? reading->entries : readHere) {
        if (entry.isRegularFile && !entry.isHidden && MatchesMask(entry.name, mask_)) {
            names.push_back(entry.name);
        }
    }
    const std::vector<DisplayedName> sorted = SortedForDisplay(std::move(names));

    setUpdatesEnabled(false);
    for (const DisplayedName& name : sorted) {
        addItem(NewListItem(name.bytes, name.display));
    }
    setUpdatesEnabled(true);
}

}  // namespace toolkit
