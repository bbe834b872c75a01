// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TProgressBar.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// The filled share of the bar; an empty range counts as full, since its one position is its end.
double FilledShare(int position, int min, int max) {
    return max > min ? (static_cast<double>(position) - min) / (static_cast<double>(max) - min)
                     : 1.0;
}

}  // namespace

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    setValue(0);
}

void TProgressBar::SetMin(int value) {
    Show(value, std::max(value, maximum()), Position());
}

void TProgressBar::SetMax(int value) {
    Show(std::min(value, minimum()), value, Position());
}

void TProgressBar::StepIt() {
    // In 64 bits, so that a step near the ends of int cannot overflow.
    const long long next = static_cast<long long>(Position()) + step_;
    SetPosition(static_cast<int>(std::clamp<long long>(next, minimum(), maximum())));
}

void TProgressBar::SetPosition(int value) {
    Show(minimum(), maximum(), value);
}

void TProgressBar::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    paintedPosition_ = Position();
    paintedMin_ = minimum();
    paintedMax_ = maximum();
    painted_ = true;
}

void TProgressBar::Show(int min, int max, int position) {
    // Qt empties the bar when the range leaves out its value; the position stays, held inside
    // the range instead.
    const int held = std::clamp(position, min, max);
    if (min != minimum() || max != maximum() || held != value()) {
        // Qt paints at once on rules of its own (a chunk of its style, an emptied bar); this bar
        // keeps to one rule, its own. Updates enabled again schedule an ordinary paint.
        setUpdatesEnabled(false);
        setRange(min, max);
        setValue(held);
        setUpdatesEnabled(true);
    }
    PaintIfLagging();
}

void TProgressBar::PaintIfLagging() {
    if (!isVisible()) {
        return;
    }
    const int position = Position();
    const bool atEnd = position == minimum() || position == maximum();
    const double moved = std::abs(FilledShare(position, minimum(), maximum()) -
                                  FilledShare(paintedPosition_, paintedMin_, paintedMax_));
    if (!painted_ || (moved > 0 && (atEnd || moved * PaintsPerSweep >= 1.0))) {
        repaint();
    }
}

}  // namespace toolkit
