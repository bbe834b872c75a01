// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace testing_support {

/// Takes the desktop's place for file URLs while it lives: every document handed to the desktop
/// is recorded instead of opened.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

  public slots:
    void open(const QUrl& url);
};

}  // namespace testing_support
