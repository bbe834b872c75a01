// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "toolkit/FolderReading.h"
#include "toolkit/TCustomListBox.h"
#include "toolkit/WinControl.h"

namespace toolkit {

/// The files of one folder that match a mask, by their bare names exactly as stored, sorted
/// ignoring letter case. Only regular files (and links to them) whose names do not begin with
/// "." are listed. The list's folder is kept the process's current directory: each reading
/// makes it current first.
class TFileListBox : public TCustomListBox, public TWinControl {
    Q_OBJECT

  public:
    /// Starts on the current directory with the mask "*.*"; reads nothing before CreateWnd.
    explicit TFileListBox(QWidget* parent);

    /// The folder, as the system reported it when it became current.
    std::string Directory() const { return directory_; }

    /// Makes `path` the current directory and reads it; `reading`, when it is of the very folder
    /// that became current, is taken over instead of reading the folder again, and its names
    /// taken out of it (left empty) as the list is filled. An empty path,
    /// or the folder the list has already, changes nothing. Throws EInOutError when the folder
    /// cannot be made current; the list then keeps its folder and entries.
    void SetDirectory(const std::string& path, FolderReading* reading = nullptr);

    std::string Mask() const { return mask_; }

    /// Stores a mask that differs from the one in force (compared exactly) and reads again.
    void SetMask(const std::string& mask);

    /// Reads the folder again with the mask in force. Throws EInOutError when the folder can no
    /// longer be made current; the entries then stay as they were. (Not named Update: that is
    /// QWidget::update(), which only repaints.)
    void RereadFolder();

    /// Reads the list for the first time; until then every request to read only waits for it.
    void CreateWnd() override;

  private:
    void Read(FolderReading* reading);

    std::string directory_;
    std::string mask_ = "*.*";
    bool windowCreated_ = false;
};

}  // namespace toolkit
