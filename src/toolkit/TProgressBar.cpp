#include "toolkit/TProgressBar.h"

#include <algorithm>

namespace toolkit {

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    setValue(0);
}

void TProgressBar::SetMin(int value) {
    const int position = Position();
    setMinimum(value);
    KeepPositionInRange(position);
}

void TProgressBar::SetMax(int value) {
    const int position = Position();
    setMaximum(value);
    KeepPositionInRange(position);
}

void TProgressBar::StepIt() {
    // In 64 bits, so that a step near the ends of int cannot overflow.
    const long long next = static_cast<long long>(Position()) + step_;
    SetPosition(static_cast<int>(std::clamp<long long>(next, minimum(), maximum())));
}

void TProgressBar::SetPosition(int value) {
    setValue(std::clamp(value, minimum(), maximum()));
    // QProgressBar repaints by itself only once a change amounts to a whole chunk of its style,
    // and leaves the rest to the event loop.
    if (isVisible() && paintedPosition_ != Position()) {
        repaint();
    }
}

void TProgressBar::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    paintedPosition_ = Position();
}

void TProgressBar::KeepPositionInRange(int position) {
    // Qt empties the bar when the range leaves out its value; the position stays, held inside
    // the range instead.
    setValue(std::clamp(position, minimum(), maximum()));
}

}  // namespace toolkit
