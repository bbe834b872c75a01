// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TListBox.h"

namespace toolkit {

TListBox::TListBox(QWidget* parent) : TCustomListBox(parent) {}

void TListBox::SelectedByUser() {
    RaiseEvent(OnClick, this);
}

}  // namespace toolkit
