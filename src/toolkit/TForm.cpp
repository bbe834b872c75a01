// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TForm.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <utility>

#include "toolkit/SansSerif.h"
#include "toolkit/WinControl.h"

namespace toolkit {

namespace {

// Sizes a window's layout from the primary screen's density and the measured height of its font.
// The constructor settles scale_, through which Scaled, Place and SetClientSize turn design
// lengths into logical pixels. CreateHandle creates the native window, runs CreateWnd on the child
// controls that have it, and then drops a folder reading offered beforehand. FocusFirstControl
// searches the order that SetTabOrder stored.
constexpr double designDensity = 120.0;  // pixels per inch the layout was drawn at
constexpr int designFontHeight = 13;     // pixel height of the form font at that density
constexpr int designTextHeight = 16;     // its line height there

QFont SansSerif(double logicalPixelHeight, bool bold) {
    QFont font;
    font.setFamilies(SansSerifFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(logicalPixelHeight))));
    font.setBold(bold);
    return font;
}

}  // namespace

TForm::TForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    // Lengths are device pixels at the design density; Qt lays out in logical pixels, which
    // are devicePixelRatio device pixels each.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Logical density times ratio gives device pixels per inch: 96 at ratio 1.25 is 120, the
    // design density, so fontHeight stays 13.
    const double density = screen ? screen->logicalDotsPerInch() * ratio : designDensity;
    const int fontHeight =
        static_cast<int>(std::lround(designFontHeight * density / designDensity));
    setFont(SansSerif(fontHeight / ratio, false));
    const int textHeight = static_cast<int>(std::lround(QFontMetricsF(font()).height() * ratio));
    // The scale follows the measured text, not the density: a line height of 20 gives 20 / 16 =
    // 1.25, and at ratio 2 scale_ becomes 0.625 logical pixels per design pixel.
    const double layoutScale =
        textHeight == designTextHeight ? 1.0 : static_cast<double>(textHeight) / designTextHeight;
    scale_ = layoutScale / ratio;
    boldFont_ = SansSerif(std::lround(designFontHeight * layoutScale) / ratio, true);
}

void TForm::SetPosition(int left, int top) {
    move(left, top);
}

int TForm::Scaled(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * scale_));
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(Scaled(width), Scaled(height));
}

void TForm::Place(QWidget* control, int left, int top, int width, int height) const {
    // Edges are scaled, not sizes, so that controls that touch at design size still touch.
    const int x = Scaled(left);
    const int y = Scaled(top);
    // At scale 1.25, left 2 and width 2 give edges 3 and 5, so a width of 2, where Scaled(2) alone
    // would give 3.
    control->setGeometry(x, y, Scaled(left + width) - x, Scaled(top + height) - y);
}

void TForm::SetTabOrder(std::initializer_list<QWidget*> controls) {
    tabOrder_.assign(controls);
    for (size_t i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
    if (tabOrder_.size() > 1) {
        QWidget::setTabOrder(tabOrder_.back(), tabOrder_.front());
    }
}

void TForm::FocusFirstControl() {
    for (QWidget* control : tabOrder_) {
        if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm::DoCreate() {
    RaiseEvent(OnCreate, this);
}

void TForm::CreateHandle() {
    // Asking for the id makes Qt create the native window now, before any CreateWnd runs.
    winId();
    for (QWidget* child : findChildren<QWidget*>()) {
        // TWinControl is no QObject, so findChildren cannot select by it; the cast picks those
        // controls out.
        if (auto* control = dynamic_cast<TWinControl*>(child)) {
            RaiseEvent([control](TObject*) { control->CreateWnd(); }, child);
        }
    }
    offeredReading_ = {};
    readingOffered_ = false;
}

void TForm::OfferFolderReading(FolderReading reading) {
    offeredReading_ = std::move(reading);
    readingOffered_ = true;
}

FolderReading* TForm::OfferedFolderReading() {
    // Points into the form's own member, so a later offer or the end of CreateHandle replaces what
    // it refers to.
    return readingOffered_ ? &offeredReading_ : nullptr;
}

}  // namespace toolkit
