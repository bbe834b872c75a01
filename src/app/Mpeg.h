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

using toolkit::TObject;

/// The size of the join's transfer buffer, of every read request, and the copy loop's threshold.
inline constexpr int CopyBufferSize = 8192;

/// Quillect's one window.
class TForm1 : public toolkit::TForm {
    Q_OBJECT

  public:
    toolkit::TFileListBox* FileListBox1;
    toolkit::TButton* Button1;
    toolkit::TListBox* ListBox1;
    toolkit::TButton* Button2;
    toolkit::TDriveComboBox* DriveComboBox1;
    toolkit::TDirectoryListBox* DirectoryListBox1;
    toolkit::TFilterComboBox* FilterComboBox1;
    toolkit::TButton* Button3;
    toolkit::TButton* Button4;
    toolkit::TEdit* Edit1;
    toolkit::TLabel* Label1;
    toolkit::TButton* Button5;
    toolkit::TProgressBar* ProgressBar1;
    toolkit::TLabel* Label2;

    void DriveComboBox1Change(TObject* Sender);
    void DirectoryListBox1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FilterComboBox1Change(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void Button5Click(TObject* Sender);

    void AnimateProgress(short count);

    TForm1();
};

/// The one instance, assigned before its creation handler runs.
extern TForm1* Form1;
