#include "toolkit/TDirectoryListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cerrno>
#include <vector>

#include "os/CurrentDirectory.h"
#include "os/EnterFolder.h"
#include "os/FileApi.h"
#include "os/SharedListing.h"
#include "os/posix/Volumes.h"
#include "toolkit/ByteText.h"
#include "toolkit/Exception.h"
#include "toolkit/TDriveComboBox.h"

namespace toolkit {

namespace {

/// The item data role that holds the full path of an entry's folder.
constexpr int PathRole = Qt::UserRole + 2;

constexpr int IndentPixels = 10;

void AddFolder(QListWidget* list, const std::string& name, const QString& display,
               const std::string& path, int level) {
    QListWidgetItem* item = NewListItem(name, display);
    item->setData(IndentRole, level);
    item->setData(PathRole, ToByteArray(path));
    list->addItem(item);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

[[noreturn]] void ThrowInOutError(int errnoValue) {
    throw EInOutError(InOutErrorCodeFromErrno(errnoValue));
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {
    SetIndentPerLevel(IndentPixels);
    Build();
}

void TDirectoryListBox::SetDrive(const std::string& mountPoint) {
    if (mountPoint.empty() || mountPoint == drive_) {
        return;
    }
    // The folder left behind by a volume that was taken away is not that volume.
    if (!os::IsMountPoint(mountPoint, os::ReadMountTable())) {
        ThrowInOutError(ENODEV);
    }
    const auto remembered = lastFolderOn_.find(mountPoint);
    const bool entered = remembered != lastFolderOn_.end() && remembered->second != mountPoint &&
                         os::EnterFolder(remembered->second);
    if (!entered && !os::EnterFolder(mountPoint)) {
        ThrowInOutError(os::GetLastError());
    }
    MoveToCurrentDirectory();
}

void TDirectoryListBox::OpenEntry(int row) {
    if (row < 0 || row >= count() || row == currentRow_) {
        return;
    }
    if (!os::EnterFolder(ToStdString(item(row)->data(PathRole).toByteArray()))) {
        ThrowInOutError(os::GetLastError());
    }
    MoveToCurrentDirectory();
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        RaiseEvent([this](TObject*) { OpenEntry(ItemIndex()); }, this);
        return;
    }
    TCustomListBox::keyPressEvent(event);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    TCustomListBox::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        const int row = indexAt(event->position().toPoint()).row();
        RaiseEvent([this, row](TObject*) { OpenEntry(row); }, this);
    }
}

void TDirectoryListBox::MoveToCurrentDirectory() {
    directory_ = os::GetCurrentDirectoryA();
    Build();
    TDriveComboBox::ShowVolume(drive_);
    RaiseEvent(OnChange, this);
}

// Reads the current directory, which is the current folder whenever this runs.
void TDirectoryListBox::Build() {
    drive_ = os::MountPointOf(directory_, os::ReadMountTable());
    lastFolderOn_[drive_] = directory_;

    setUpdatesEnabled(false);
    clear();
    AddFolder(this, drive_, DisplayText(drive_), drive_, 0);
    std::string path = drive_;
    int level = 0;
    for (std::size_t start = drive_.size(); start < directory_.size();) {
        const std::size_t end = std::min(directory_.find('/', start), directory_.size());
        const std::string name = directory_.substr(start, end - start);
        if (!name.empty()) {
            path = JoinPath(path, name);
            AddFolder(this, name, DisplayText(name), path, ++level);
        }
        start = end + 1;
    }
    currentRow_ = count() - 1;

    std::vector<std::string> names;
    for (const os::DirectoryEntry& entry : os::ListCurrentDirectoryAndKeep()) {
        if (entry.isDirectory && !entry.isHidden) {
            names.push_back(entry.name);
        }
    }
    for (const DisplayedName& name : SortedForDisplay(std::move(names))) {
        AddFolder(this, name.bytes, name.display, JoinPath(directory_, name.bytes), level + 1);
    }
    SetItemIndex(currentRow_);
    setUpdatesEnabled(true);
    scrollToItem(item(currentRow_));
}

}  // namespace toolkit
