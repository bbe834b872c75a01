// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkit/CaptionFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace testing_support {

int hiddenWidth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.features = QStyleOptionButton::None;
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    return std::max(0, needed - room.width());
}

int hiddenWidth(const QLabel& label) {
    // A label's text starts at its left edge: what counts is where its ink ends.
    const int needed = label.fontMetrics().tightBoundingRect(label.text()).right() + 1;
    return std::max(0, needed - label.contentsRect().width());
}

int hiddenWidth(const QComboBox& box, int row) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.currentText = box.itemText(row);
    option.subControls = QStyle::SC_All;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    // The style draws the entry a pixel in from either side of its field.
    const int needed = box.fontMetrics().horizontalAdvance(option.currentText) + 2;
    return std::max(0, needed - field.width());
}

}  // namespace testing_support
