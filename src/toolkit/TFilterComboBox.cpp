// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TFilterComboBox.h"

#include <vector>

#include "toolkit/ByteText.h"
#include "toolkit/TFileListBox.h"

namespace toolkit {

namespace {

// Turns a filter text into selector entries: Rebuild cuts the text at its bars and stores each
// mask as bytes under BytesRole beside its description, and Mask reads those bytes back. A user's
// pick and a differing SetFilter both end in Change, which hands the mask to the linked file list
// before raising OnChange.
std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // Without a further bar, npos minus start is still longer than the rest, so substr takes
        // everything to the end. An empty text gives one empty part.
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

}  // namespace

TFilterComboBox::TFilterComboBox(QWidget* parent)
    : QComboBox(parent), filter_(BytesFromText(tr("All files (*.*)")) + "|*.*") {
    setEditable(false);
    Rebuild();
    connect(this, &QComboBox::activated, this,
            [this] { RaiseEvent([this](TObject*) { Change(); }, this); });
}

void TFilterComboBox::SetFilter(const std::string& filter) {
    if (SameTextIgnoringCase(filter, filter_)) {
        return;
    }
    filter_ = filter;
    Rebuild();
    Change();
}

void TFilterComboBox::SetFileList(TFileListBox* fileList) {
    fileList_ = fileList;
}

TFileListBox* TFilterComboBox::FileList() const {
    return fileList_;
}

std::string TFilterComboBox::Mask() const {
    if (count() == 0) {
        return "*.*";
    }
    if (currentIndex() < 0) {
        // Reading the mask settles on an entry, as the selector always shows one when it can.
        const_cast<TFilterComboBox*>(this)->setCurrentIndex(count() - 1);
    }
    return ToStdString(currentData(BytesRole).toByteArray());
}

void TFilterComboBox::Rebuild() {
    clear();
    const std::vector<std::string> parts = SplitAtBars(filter_);
    // Needs a whole pair: "A|*.a|B" gives three parts, so only i = 0 passes and B is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        addItem(DisplayText(parts[i]), ToByteArray(parts[i + 1]));
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TFilterComboBox::Change() {
    if (fileList_ != nullptr) {
        fileList_->SetMask(Mask());
    }
    RaiseEvent(OnChange, this);
}

}  // namespace toolkit
