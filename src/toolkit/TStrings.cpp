// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TStrings.h"

#include <QCoreApplication>
#include <QListWidget>

#include "toolkit/ByteText.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageText.h"

namespace toolkit {

int TStrings::Count() const {
    return list_->count();
}

std::string TStrings::Strings(int index) const {
    if (index < 0 || index >= Count()) {
        //: %1 is the position asked for, counted from 0.
        throw EListError(FilledIn(
            QCoreApplication::translate("toolkit::TStrings", "List index out of bounds (%1)"),
            {std::to_string(index)}));
    }
    return ItemBytes(list_->item(index));
}

void TStrings::Add(const std::string& text) {
    list_->addItem(NewListItem(text, DisplayText(text)));
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    delete list_->takeItem(index);
    // Qt selects a neighbour when the selected row goes away; a deletion leaves none selected.
    list_->clearSelection();
}

void TStrings::Clear() {
    list_->clear();
}

}  // namespace toolkit
