// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TDriveComboBox.h"

#include "os/CurrentDirectory.h"
#include "toolkit/ByteText.h"

namespace toolkit {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    ListDrives();
    ShowDrive(os::DriveOf(os::GetCurrentDirectoryA()));
    // Qt emits activated only for the user's picks, so the index changes made by ShowDrive and
    // ListDrives raise nothing.
    connect(this, &QComboBox::activated, this, [this] { RaiseEvent(OnChange, this); });
}

std::string TDriveComboBox::Drive() const {
    return currentIndex() < 0 ? std::string() : ToStdString(currentData(BytesRole).toByteArray());
}

void TDriveComboBox::CreateWnd() {
    RaiseEvent(OnChange, this);
}

void TDriveComboBox::ShowDrive(const std::string& root) {
    if (!root.empty() && IndexOf(root) < 0) {
        // It came since the entries were listed, perhaps.
        const std::string selected = Drive();
        ListDrives();
        setCurrentIndex(IndexOf(selected));
    }
    // An unlisted or empty root gives -1 here, which leaves no entry selected.
    setCurrentIndex(IndexOf(root));
}

QString TDriveComboBox::EntryText(const os::Drive& drive) {
    const std::string text = drive.name.empty() ? drive.shownAs : drive.shownAs + " " + drive.name;
    return DisplayText(text).toLower();
}

void TDriveComboBox::showPopup() {
    // Taken before the relisting, which clears the selection, and kept as a root because positions
    // can shift: a drive at 1 moves to 2 when a new one is listed ahead of it.
    const std::string selected = Drive();
    ListDrives();
    setCurrentIndex(IndexOf(selected));
    QComboBox::showPopup();
}

void TDriveComboBox::ListDrives() {
    clear();
    for (const os::Drive& drive : os::ListDrives()) {
        // addItem stores the root under Qt::UserRole, so BytesRole must be that same role for
        // Drive and IndexOf to find it.
        addItem(EntryText(drive), ToByteArray(drive.root));
    }
}

int TDriveComboBox::IndexOf(const std::string& root) const {
    return findData(ToByteArray(root), BytesRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

}  // namespace toolkit
