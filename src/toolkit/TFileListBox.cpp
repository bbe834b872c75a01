#include "toolkit/TFileListBox.h"

#include <vector>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/EnterFolder.h"
#include "os/FileApi.h"
#include "os/SharedListing.h"
#include "toolkit/ByteText.h"
#include "toolkit/Exception.h"
#include "toolkit/FileMask.h"

namespace toolkit {

namespace {

void MakeCurrent(const std::string& folder) {
    if (!os::EnterFolder(folder)) {
        throw EInOutError(InOutErrorCodeFromErrno(os::GetLastError()));
    }
}

}  // namespace

TFileListBox::TFileListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {}

void TFileListBox::SetDirectory(const std::string& path) {
    // Folder names differ by letter case here: "/x/A" and "/x/a" are two folders.
    if (path.empty() || path == directory_) {
        return;
    }
    MakeCurrent(path);
    directory_ = os::GetCurrentDirectoryA();
    Read(Reading::MayShare);
}

void TFileListBox::SetMask(const std::string& mask) {
    if (mask == mask_) {
        return;
    }
    mask_ = mask;
    Read(Reading::Fresh);
}

void TFileListBox::RereadFolder() {
    Read(Reading::Fresh);
}

void TFileListBox::CreateWnd() {
    windowCreated_ = true;
    Read(Reading::MayShare);
}

void TFileListBox::Read(Reading reading) {
    if (!windowCreated_) {
        return;
    }
    MakeCurrent(directory_);
    clear();

    // A folder that can be entered but not read lists nothing, like one without matches. The
    // folder is read by "." once current, which works at any depth.
    std::vector<os::DirectoryEntry> entries;
    if (reading == Reading::MayShare) {
        entries = os::TakeCurrentDirectoryListing();
    } else {
        os::ListDirectory(".", entries);
    }
    std::vector<std::string> names;
    for (os::DirectoryEntry& entry : entries) {
        if (entry.isRegularFile && !entry.isHidden && MatchesMask(entry.name, mask_)) {
            names.push_back(std::move(entry.name));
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
