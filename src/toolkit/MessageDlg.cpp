// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/MessageDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

#include "toolkit/ByteText.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

namespace toolkit {

namespace {

// Desktops order dialog buttons differently; the confirmation always reads Yes, then No.
class YesBeforeNoStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonLayout) {
            return QDialogButtonBox::WinLayout;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

int MessageDlg(const std::string& message, TMsgDlgType /*type*/, TMsgDlgButtons buttons,
               int /*helpContext*/) {
    QWidget* owner = Application != nullptr ? Application->MainForm() : nullptr;
    YesBeforeNoStyle style;  // outlives the box, which uses it until destroyed
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("toolkit::MessageDlg", "Confirm"),
                    TextFromBytes(message), QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    if (buttons & mbYes) {
        yes = box.addButton(QCoreApplication::translate("toolkit::MessageDlg", "&Yes"),
                            QMessageBox::YesRole);
        box.setDefaultButton(yes);
    }
    if (buttons & mbNo) {
        no = box.addButton(QCoreApplication::translate("toolkit::MessageDlg", "&No"),
                           QMessageBox::NoRole);
        box.setEscapeButton(no);
    }
    if (auto* buttonBox = box.findChild<QDialogButtonBox*>()) {
        buttonBox->setStyle(&style);
    }
    box.adjustSize();
    // The frame around the box is known once its native window exists: on Windows its title bar
    // would otherwise be left out of the centring.
    box.winId();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
    if (yes != nullptr && box.clickedButton() == yes) {
        return mrYes;
    }
    return mrNo;
}

}  // namespace toolkit
