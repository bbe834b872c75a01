// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PromptWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

// Filters the whole application's events until the active message box is first exposed, then
// records the time and text and queues the answer. One watch serves one prompt.
PromptWatch::PromptWatch() {
    qApp->installEventFilter(this);
}

PromptWatch::~PromptWatch() {
    qApp->removeEventFilter(this);
}

bool PromptWatch::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Expose || shownAt != std::chrono::steady_clock::time_point{}) {
        return false;
    }
    auto* window = qobject_cast<QWindow*>(object);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (window == nullptr || box == nullptr || box->windowHandle() != window ||
        !window->isExposed()) {
        return false;
    }
    // The window paints and flushes itself on this event: let it, then note the time.
    qApp->removeEventFilter(this);
    // With the filter removed, this delivery does not come back here; returning true below keeps
    // the window from getting the event twice.
    QCoreApplication::sendEvent(window, event);
    shownAt = std::chrono::steady_clock::now();
    text = box->text();
    // Queued, so that the click comes after this event is done with; it is dropped if the box is
    // destroyed first.
    QTimer::singleShot(0, box, [box] {
        if (QAbstractButton* no = box->escapeButton()) {
            no->click();
        }
    });
    return true;
}
