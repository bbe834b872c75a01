/*
 * Forwards the base list's report of a user selection to OnClick.
 */
#include "toolkit/TListBox.h"

namespace toolkit {

TListBox::TListBox(QWidget* parent) : TCustomListBox(parent) {}

void TListBox::SelectedByUser() {
    RaiseEvent(OnClick, this);
}

}  // namespace toolkit
