// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/TButton.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TFileListBox.h"
#include "toolkit/TFilterComboBox.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TProgressBar.h"

/// Quillect's one window. Its controls and handlers bear the names of the window's layout, kind
/// and number; each says its role.
class TForm1 : public toolkit::TForm {
    Q_OBJECT

  public:
    using TObject = toolkit::TObject;

    toolkit::TFileListBox* FileListBox1;            // the files of the folder shown
    toolkit::TButton* Button1;                      // Exit
    toolkit::TListBox* ListBox1;                    // the join list
    toolkit::TButton* Button2;                      // Join
    toolkit::TDriveComboBox* DriveComboBox1;        // the drive selector
    toolkit::TDirectoryListBox* DirectoryListBox1;  // the folder list
    toolkit::TFilterComboBox* FilterComboBox1;      // the file-type filter
    toolkit::TButton* Button3;                      // "-->": adds the picked file to the join list
    toolkit::TButton* Button4;                      // "<--": removes the selected join-list entry
    toolkit::TEdit* Edit1;                          // the destination name
    toolkit::TLabel* Label1;                        // "Dest", the destination name's label
    toolkit::TButton* Button5;                      // Play
    toolkit::TProgressBar* ProgressBar1;            // the join's progress
    toolkit::TLabel* Label2;                        // ".mpg", the extension the output gets

    void DriveComboBox1Change(TObject* Sender);     // a drive chosen: opens its folder
    void DirectoryListBox1Change(TObject* Sender);  // a folder opened: the file list follows
    void Button1Click(TObject* Sender);             // Exit: closes the window
    void Button3Click(TObject* Sender);             // add to the join list
    void Button4Click(TObject* Sender);             // remove from the join list
    void FormCreate(TObject* Sender);               // the window's set-up, once
    void FilterComboBox1Change(TObject* Sender);    // a filter chosen: the file list's mask
    void Button2Click(TObject* Sender);             // Join
    void Edit1Change(TObject* Sender);              // the destination edited: Join's state
    void ListBox1Click(TObject* Sender);            // a join-list entry selected: enables Play
    void Button5Click(TObject* Sender);             // Play: opens the selected entry

    void AnimateProgress(short count);  // sweeps the progress bar from empty to full

    TForm1();
};

/// The one instance, assigned before its creation handler runs.
extern TForm1* Form1;
