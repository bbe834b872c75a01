// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Mpeg.h"

void TForm1::DriveComboBox1Change(TObject*) {
    DirectoryListBox1->SetDrive(DriveComboBox1->Drive());
}

void TForm1::DirectoryListBox1Change(TObject*) {
    FileListBox1->SetDirectory(DirectoryListBox1->Directory(), DirectoryListBox1->FreshReading());
}

void TForm1::FilterComboBox1Change(TObject*) {
    // The list is the one FormCreate already handed over; giving it again is how the newly chosen
    // mask reaches the file list.
    FilterComboBox1->SetFileList(FileListBox1);
}
