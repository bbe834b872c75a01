// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <vector>

#include "toolkit/TProgressBar.h"

namespace testing_support {

/// Records the bar's position each time it is painted: what the screen has been shown.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(toolkit::TProgressBar* bar) : bar_(bar) {
        bar->installEventFilter(this);
    }
    std::vector<int> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            painted.push_back(bar_->Position());
        }
        return false;
    }

  private:
    toolkit::TProgressBar* bar_;
};

}  // namespace testing_support
