// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TFileListBox.h"

#include <cstdint>
#include <vector>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/EnterFolder.h"
#include "os/Paths.h"
#include "toolkit/DisplayOrder.h"
#include "toolkit/Exception.h"
#include "toolkit/FileMask.h"
#include "toolkit/TForm.h"

namespace toolkit {

TFileListBox::TFileListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {}

void TFileListBox::SetDirectory(const std::string& path, FolderReading* reading) {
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
    // The folder list read the start folder as it was built, a moment ago within the form's
    // creation: its reading serves here too.
    auto* form = dynamic_cast<TForm*>(window());
    FolderReading* offered = form != nullptr ? form->OfferedFolderReading() : nullptr;
    Read(offered != nullptr && offered->folder == directory_ ? offered : nullptr);
}

void TFileListBox::Read(FolderReading* reading) {
    if (!windowCreated_) {
        return;
    }
    if (!os::EnterFolder(directory_)) {
        throw LastInOutError();
    }
    clear();

    const FileMask mask(mask_);
    NameList readHere;
    std::vector<std::uint32_t> shown;
    if (reading != nullptr) {
        for (std::uint32_t i = 0; i < reading->files.Count(); ++i) {
            if (mask.Matches(reading->files[i])) {
                shown.push_back(i);
            }
        }
    } else {
        // A folder that can be entered but not read lists nothing, like one without matches. The
        // folder is read by "." once current, which works at any depth. Only the names shown are
        // kept.
        os::ReadDirectory(".", [&](const os::FoundEntry& entry) {
            if (entry.isRegularFile && !entry.isHidden && mask.Matches(entry.name)) {
                shown.push_back(static_cast<std::uint32_t>(readHere.Count()));
                readHere.Add(entry.name);
            }
        });
    }
    NameList& names = reading != nullptr ? reading->files : readHere;
    if (reading != nullptr) {
        reading->folder.clear();  // its names are taken below
    }
    SortForDisplay(names, shown);

    setUpdatesEnabled(false);
    AddEntries(names, shown);
    setUpdatesEnabled(true);
}

}  // namespace toolkit
