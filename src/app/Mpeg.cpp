// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Mpeg.h"

#include "toolkit/ByteText.h"

using toolkit::Bind;

TForm1* Form1 = nullptr;

// Makes the controls as children of the form, which therefore owns them, then gives each its text
// and place, and binds the handlers last. A change made to a control during this set-up thus
// reaches no handler of the form. What remains, the filter and the buttons' first state, is left
// to FormCreate.
TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillect"));
    SetPosition(268, 191);
    // Every control has to fit this area: the join list ends furthest right, at 344 + 121 = 465 of
    // 471, and Exit lowest, at 217 + 25 = 242 of 245.
    SetClientSize(471, 245);

    // Controls in creation order, which is also the order labels are painted in.
    Label1 = new toolkit::TLabel(this);
    Label2 = new toolkit::TLabel(this);
    FileListBox1 = new toolkit::TFileListBox(this);
    Button1 = new toolkit::TButton(this);
    ListBox1 = new toolkit::TListBox(this);
    Button2 = new toolkit::TButton(this);
    DriveComboBox1 = new toolkit::TDriveComboBox(this);
    DirectoryListBox1 = new toolkit::TDirectoryListBox(this);
    FilterComboBox1 = new toolkit::TFilterComboBox(this);
    Button3 = new toolkit::TButton(this);
    Button4 = new toolkit::TButton(this);
    Edit1 = new toolkit::TEdit(this);
    Button5 = new toolkit::TButton(this);
    ProgressBar1 = new toolkit::TProgressBar(this);

    Label1->setObjectName(QStringLiteral("Label1"));
    //: The label of the destination name; the window leaves it room for about four letters.
    Label1->setText(tr("Dest"));
    Label1->setFont(BoldFont());
    Label1->setWordWrap(true);
    Place(Label1, 304, 5, 33, 16);

    Label2->setObjectName(QStringLiteral("Label2"));
    // Not translated, unlike "Dest": it shows the literal extension that OutputName appends,
    // whatever the language.
    Label2->setText(QStringLiteral(".mpg"));
    Label2->setFont(BoldFont());
    // Label1 reaches down to 5 + 16 = 21 and this label starts at 18, so they share three rows;
    // being created second, this one is painted over the other there.
    Place(Label2, 304, 18, 35, 16);

    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(tr("Files in this folder"));
    FileListBox1->SetItemHeight(Scaled(16));
    Place(FileListBox1, 152, 8, 145, 201);

    Button1->setObjectName(QStringLiteral("Button1"));
    // The ampersand marks the letter that works with Alt. Exit, Join and Play each need a
    // different one, in a translation too.
    Button1->setText(tr("&Exit"));
    Button1->setFont(BoldFont());
    Place(Button1, 368, 217, 75, 25);

    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(tr("Files to join"));
    ListBox1->SetItemHeight(Scaled(16));
    Place(ListBox1, 344, 35, 121, 129);

    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(tr("&Join"));
    Button2->setFont(BoldFont());
    Place(Button2, 344, 192, 60, 25);

    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setAccessibleName(tr("Drive"));
    // On Linux, Qt gives a pick-only combo box its entry as name; the description says what it is.
    DriveComboBox1->setAccessibleDescription(tr("Drive"));
    Place(DriveComboBox1, 8, 8, 137, 22);

    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(tr("Folders"));
    DirectoryListBox1->SetItemHeight(Scaled(16));
    // The drive selector shows the drive of the folder the folder list moves to.
    DirectoryListBox1->SetDriveComboBox(DriveComboBox1);
    Place(DirectoryListBox1, 8, 40, 137, 201);

    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setAccessibleName(tr("File type"));
    FilterComboBox1->setAccessibleDescription(tr("File type"));
    Place(FilterComboBox1, 152, 216, 145, 24);

    Button3->setObjectName(QStringLiteral("Button3"));
    //: An arrow pointing at the join list.
    Button3->setText(tr("-->"));
    // The arrow means nothing when read aloud, so assistive tools get the action in words.
    Button3->setAccessibleName(tr("Add to the join list"));
    Place(Button3, 304, 72, 33, 25);

    Button4->setObjectName(QStringLiteral("Button4"));
    //: An arrow pointing back at the folder's file list.
    Button4->setText(tr("<--"));
    Button4->setAccessibleName(tr("Remove from the join list"));
    Place(Button4, 304, 96, 33, 25);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(tr("Destination name"));
    Place(Edit1, 344, 8, 121, 24);

    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setText(tr("&Play"));
    Button5->setFont(BoldFont());
    // Join ends at 344 + 60 = 404, exactly where Play begins, so widening either one means moving
    // the other.
    Place(Button5, 404, 192, 60, 25);

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(tr("Join progress"));
    ProgressBar1->SetMin(0);
    // This range holds only until the first join: AnimateProgress sets the maximum to its own step
    // count, which is 1000 for a join.
    ProgressBar1->SetMax(100);
    Place(ProgressBar1, 344, 168, 121, 20);

    // The keyboard's order is not the creation order: it begins at Exit and the folder list. The
    // two labels are left out, as they take no input.
    SetTabOrder({Button1, DirectoryListBox1, FileListBox1, ListBox1, Button2, DriveComboBox1,
                 FilterComboBox1, Button3, Button4, Edit1, Button5, ProgressBar1});

    DriveComboBox1->OnChange = Bind(this, &TForm1::DriveComboBox1Change);
    DirectoryListBox1->OnChange = Bind(this, &TForm1::DirectoryListBox1Change);
    Button1->OnClick = Bind(this, &TForm1::Button1Click);
    Button3->OnClick = Bind(this, &TForm1::Button3Click);
    Button4->OnClick = Bind(this, &TForm1::Button4Click);
    // Only stored here. FormCreate runs later, when Form1 is already assigned.
    OnCreate = Bind(this, &TForm1::FormCreate);
    FilterComboBox1->OnChange = Bind(this, &TForm1::FilterComboBox1Change);
    Button2->OnClick = Bind(this, &TForm1::Button2Click);
    Edit1->OnChange = Bind(this, &TForm1::Edit1Change);
    ListBox1->OnClick = Bind(this, &TForm1::ListBox1Click);
    Button5->OnClick = Bind(this, &TForm1::Button5Click);
}

void TForm1::FormCreate(TObject*) {
    //: The name of the file-type filter of .mpg and .mpeg files.
    FilterComboBox1->SetFilter(toolkit::BytesFromText(tr("Mpeg files")) + "|*.mpg;*.mpeg");
    // Has to follow SetFilter, since the mask is taken from the filter just set: the part after
    // the bar, with its patterns parted by semicolons.
    FileListBox1->SetMask(FilterComboBox1->Mask());
    FilterComboBox1->SetFileList(FileListBox1);
    // Nothing is in the join list yet, so there is nothing to play or join. ListBox1Click enables
    // Play; Button3Click and Edit1Change enable Join.
    Button5->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm1::Button1Click(TObject*) {
    close();
}
