// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TDirectoryListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "os/CurrentDirectory.h"
#include "os/Drives.h"
#include "os/EnterFolder.h"
#include "os/Paths.h"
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

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {
    SetIndentPerLevel(IndentPixels);
    Build();
    reading_.entries.clear();  // no change of folder to hand it to
}

void TDirectoryListBox::SetDrive(const std::string& root) {
    if (root.empty() || root == drive_) {
        return;
    }
    if (!os::IsDriveReady(root)) {
        throw LastInOutError();
    }
    const auto remembered = lastFolderOn_.find(root);
    const bool entered = remembered != lastFolderOn_.end() && remembered->second != root &&
                         os::EnterFolder(remembered->second);
    if (!entered && !os::EnterFolder(root)) {
        throw LastInOutError();
    }
    MoveToCurrentDirectory();
}

void TDirectoryListBox::SetDriveComboBox(TDriveComboBox* driveComboBox) {
    driveComboBox_ = driveComboBox;
}

void TDirectoryListBox::OpenEntry(int row) {
    if (row < 0 || row >= count() || row == currentRow_) {
        return;
    }
    if (!os::EnterFolder(ToStdString(item(row)->data(PathRole).toByteArray()))) {
        throw LastInOutError();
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
    if (driveComboBox_ != nullptr) {
        driveComboBox_->ShowDrive(drive_);
    }
    // The reading is offered only for as long as the change's notification runs.
    raisingChange_ = true;
    RaiseEvent(OnChange, this);
    raisingChange_ = false;
    reading_.entries.clear();
}

// Reads the current directory, which is the current folder whenever this runs.
void TDirectoryListBox::Build() {
    drive_ = os::DriveOf(directory_);
    lastFolderOn_[drive_] = directory_;

    setUpdatesEnabled(false);
    clear();
    AddFolder(this, drive_, DisplayText(drive_), drive_, 0);
    std::string path = drive_;
    int level = 0;
    for (const std::string& name : os::FoldersBelow(drive_, directory_)) {
        path = os::JoinPath(path, name);
        AddFolder(this, name, DisplayText(name), path, ++level);
    }
    currentRow_ = count() - 1;

    // A folder that can be entered but not read lists no sub-folders. It is read by "." once
    // current, which works at any depth.
    reading_.folder = directory_;
    os::ListDirectory(".", reading_.entries);
    std::vector<std::string> names;
    for (const os::DirectoryEntry& entry : reading_.entries) {
        if (entry.isDirectory && !entry.isHidden) {
            names.push_back(entry.name);
        }
    }
    for (const DisplayedName& name : SortedForDisplay(std::move(names))) {
        AddFolder(this, name.bytes, name.display, os::JoinPath(directory_, name.bytes), level + 1);
    }
    SetItemIndex(currentRow_);
    setUpdatesEnabled(true);
    scrollToItem(item(currentRow_));
}

}  // namespace toolkit
