// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <map>
#include <string>

#include "toolkit/Events.h"
#include "toolkit/FolderReading.h"
#include "toolkit/TCustomListBox.h"

namespace toolkit {

class TDriveComboBox;

/// The folders from the root of the current folder's drive down to the current folder, one entry
/// per level and indented by level, followed by the current folder's sub-folders that are not
/// hidden, sorted ignoring letter case. The current folder's entry is highlighted after every
/// change. A click or the arrow keys only move the highlight; a double click, or Enter, opens the
/// entry. The current folder is kept the process's current directory.
class TDirectoryListBox : public TCustomListBox {
    Q_OBJECT

  public:
    /// Starts on the current directory.
    explicit TDirectoryListBox(QWidget* parent);

    /// The current folder's full path, as the system reported it when it became current.
    std::string Directory() const { return directory_; }

    /// The root of the drive that holds the current folder.
    std::string Drive() const { return drive_; }

    /// The change of drive. Nothing happens when `root` is empty or the current folder's own
    /// drive. Otherwise the drive's current folder becomes current: the folder last shown on it
    /// in this run, or its root when none was yet or that folder cannot be entered any more.
    /// Throws EInOutError when the drive is gone or not ready ("I/O error 21") or cannot be
    /// entered; the list and the current directory then stay as they were.
    void SetDrive(const std::string& root);

    /// Links the drive selector that shows the drive of this list's folder; each change of
    /// folder shows it there. None is linked at first.
    void SetDriveComboBox(TDriveComboBox* driveComboBox);

    /// Opens the entry at `row`, as a double click on it does. The current folder's own entry
    /// changes nothing. Otherwise its folder becomes current, the entries are rebuilt and
    /// OnChange is raised once. Throws EInOutError when the folder cannot be entered; nothing
    /// changes then.
    void OpenEntry(int row);

    /// Raised once after each change of the current folder.
    TNotifyEvent OnChange;

    /// While OnChange is raised: this change's reading of the new current folder, for the file
    /// list to take over. Null at any other time, so that every other reading reads the folder
    /// as it is then.
    FolderReading* FreshReading() { return raisingChange_ ? &reading_ : nullptr; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void MoveToCurrentDirectory();
    void Build();

    std::string directory_;
    std::string drive_;
    int currentRow_ = -1;
    std::map<std::string, std::string> lastFolderOn_;  // by drive root, for this run
    FolderReading reading_;
    bool raisingChange_ = false;
    QPointer<TDriveComboBox> driveComboBox_;
};

}  // namespace toolkit
