// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <chrono>

/// Watches for the next message box and notes when it is on the display: its window exposed by
/// the windowing system (on X, mapped by the server under a window manager, with its frame) and
/// painted into it. Then answers it with its escape button, No for the completion prompt.
class PromptWatch : public QObject {
  public:
    PromptWatch();
    ~PromptWatch() override;

    std::chrono::steady_clock::time_point shownAt;
    QString text;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
