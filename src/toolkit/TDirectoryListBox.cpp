// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TDirectoryListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <utility>
#include <vector>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/Drives.h"
#include "os/EnterFolder.h"
#include "os/Paths.h"
#include "toolkit/ByteText.h"
#include "toolkit/DisplayOrder.h"
#include "toolkit/Exception.h"
#include "toolkit/TDriveComboBox.h"
#include "toolkit/TForm.h"

namespace toolkit {

namespace {

/// The item data role that holds the full path of an entry's folder.
constexpr int PathRole = Qt::UserRole + 2;

constexpr int IndentPixels = 10;

void AddFolder(QListWidget* list, std::string_view name, const QString& display,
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
    // No change of folder to hand the reading to; the form's file list reads the same folder as
    // the form is created.
    if (auto* form = dynamic_cast<TForm*>(parent)) {
        form->OfferFolderReading(std::move(reading_));
    }
    reading_.files.Clear();
}

void TDirectoryListBox::SetDrive(const std::string& root) {
    if (root.empty() || root == drive_) {
        return;
    }
    if (!os::IsDriveReady(root)) {
        throw LastInOutError();
    }
    const auto remembered = lastFolderOn_.find(root);
    // A remembered folder that is the root itself is left to the fallback below, which enters the
    // root anyway; an error is thrown only once that fails too.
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
        // OpenEntry throws when the folder cannot be entered; RaiseEvent catches that, so no
        // exception escapes into Qt's event handling.
        RaiseEvent([this](TObject*) { OpenEntry(ItemIndex()); }, this);
        return;
    }
    TCustomListBox::keyPressEvent(event);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    TCustomListBox::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        // A double click on no entry gives row -1, which OpenEntry ignores.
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
    reading_.files.Clear();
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
    // current, which works at any depth, once for both lists: the files are kept for the file
    // list.
    reading_.folder = directory_;
    reading_.files.Clear();
    NameList folders;
    os::ReadDirectory(".", [this, &folders](const os::FoundEntry& entry) {
        if (entry.isHidden) {
            return;
        }
        if (entry.isDirectory) {
            folders.Add(entry.name);
        } else if (entry.isRegularFile) {
            reading_.files.Add(entry.name);
        }
    });
    std::vector<std::uint32_t> order(folders.Count());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    SortForDisplay(folders, order);
    for (const std::uint32_t i : order) {
        const std::string_view name = folders[i];
        AddFolder(this, name, DisplayText(name), os::JoinPath(directory_, std::string(name)),
                  level + 1);
    }
    SetItemIndex(currentRow_);
    setUpdatesEnabled(true);
    scrollToItem(item(currentRow_));
}

}  // namespace toolkit
