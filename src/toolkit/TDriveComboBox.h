// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <string>

#include "os/Drives.h"
#include "toolkit/Events.h"
#include "toolkit/WinControl.h"

namespace toolkit {

/// A pick-only selector of the drives a user browses: one entry per drive in the system's
/// order, each the start of its name followed by its label or network name, all in lower case.
/// It shows the drive that holds the folder shown: the current directory at construction, and
/// after that every folder the folder list linked to it moves to. The entries are listed again
/// each time the list drops down, so that drives that came meanwhile appear.
class TDriveComboBox : public QComboBox, public TWinControl {
    Q_OBJECT

  public:
    explicit TDriveComboBox(QWidget* parent);

    /// The root of the drive selected, exactly as the system reports paths on it; empty when
    /// none is (the folder shown is on no drive that is listed).
    std::string Drive() const;

    /// Raised when the window is created, and each time the user picks an entry, the one
    /// selected included.
    TNotifyEvent OnChange;

    /// Raises the change notification the window's creation brings.
    void CreateWnd() override;

    /// Shows the drive whose root is `root`, or none when it is not listed, without a change
    /// notification.
    void ShowDrive(const std::string& root);

    /// The text of a drive's entry.
    static QString EntryText(const os::Drive& drive);

    /// Lists the drives again, keeping the selection, and drops the list down.
    void showPopup() override;

  private:
    void ListDrives();
    int IndexOf(const std::string& root) const;
};

}  // namespace toolkit
