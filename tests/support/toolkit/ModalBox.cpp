// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkit/ModalBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace testing_support {

namespace {

// Answers a message box from within the event loop that the box itself runs. The constructor
// starts a timer that looks for a visible modal box; on finding one it fills the record, runs the
// hook and then gives the answer. That happens once for each ModalBox, as the timer stops at the
// first box.
QStringList buttonTextsLeftToRight(QMessageBox* box) {
    QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](QAbstractButton* b) { return !b->isVisible(); }),
                  buttons.end());
    // Sorted by position on the screen, as findChildren follows the object tree and not the
    // layout.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList texts;
    for (QAbstractButton* button : buttons) {
        texts << button->text();
    }
    return texts;
}

QAbstractButton* buttonWithText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        // The "&" is removed from a copy of the text; the button keeps its own.
        if (button->text().remove(u'&') == text) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

ModalBox::ModalBox(QString button, Answer answer) : seen_(new ModalBoxSeen), timer_(new QTimer) {
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, [this, button, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Other modal widgets are passed over, and the timer goes on looking.
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // Stopped before the hook and the answer, since either may run events, and another tick
        // would record and answer the box again.
        timer_->stop();
        seen_->shown = true;
        seen_->title = box->windowTitle();
        seen_->text = box->text();
        seen_->icon = box->icon();
        seen_->buttons = buttonTextsLeftToRight(box);
        if (QPushButton* def = box->defaultButton()) {
            seen_->defaultButton = def->text();
        }
        const QRect screen = box->screen()->geometry();
        const QPoint centre = box->frameGeometry().center();
        // The offsets across and down are added: 2 and 2 pass as centred, 3 and 2 do not.
        seen_->centredOnScreen = (centre - screen.center()).manhattanLength() <= 4;
        if (whileOpen_) {
            whileOpen_();
        }
        switch (answer) {
            case Answer::Button:
                if (QAbstractButton* target = buttonWithText(box, button)) {
                    target->click();
                } else {
                    // Without a button of that text the box is still closed, so that the code
                    // waiting for it goes on.
                    box->reject();
                }
                break;
            case Answer::EscapeKey:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::EnterKey:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Answer::CloseBox:
                box->close();
                break;
        }
    });
    timer_->start();
}

ModalBox::~ModalBox() {
    // The timer goes first, as its callback writes to the record.
    delete timer_;
    delete seen_;
}

}  // namespace testing_support
