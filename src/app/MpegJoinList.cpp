// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Mpeg.h"
#include "app/ShellOpen.h"
#include "os/ShellExecute.h"

void TForm1::Button3Click(TObject*) {
    const int selected = FileListBox1->ItemIndex();
    if (selected != -1) {
        // Nothing here looks for a name already listed: a file added twice is two entries, and its
        // bytes are joined twice.
        ListBox1->Items()->Add(FileListBox1->Items()->Strings(selected));
    }
    if (!Edit1->TextBytes().empty()) {
        Button2->setEnabled(true);
    }
}

void TForm1::Button4Click(TObject*) {
    ListBox1->Items()->Delete(ListBox1->ItemIndex());
    if (ListBox1->Items()->Count() == 0) {
        Button2->setEnabled(false);
    }
}

void TForm1::Edit1Change(TObject*) {
    if (Edit1->TextBytes().empty()) {
        Button2->setEnabled(false);
    }
    // A destination typed while the list is empty leaves Join as it was; Button3Click enables it
    // once a file is added.
    if (ListBox1->Items()->Count() > 0 && !Edit1->TextBytes().empty()) {
        Button2->setEnabled(true);
    }
}

void TForm1::ListBox1Click(TObject*) {
    Button5->setEnabled(true);
}

void TForm1::Button5Click(TObject*) {
    const std::string entry = ListBox1->Items()->Strings(ListBox1->ItemIndex());
    ShellOpenFile(entry, "", "", os::SW_SHOW);
}
