// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/OpenedUrls.h"

#include <QDesktopServices>

namespace testing_support {

// Takes over Qt's handling of file URLs while it lives: QDesktopServices calls open by its name,
// and the URLs collect in order.
OpenedUrls::OpenedUrls() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedUrls::~OpenedUrls() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedUrls::open(const QUrl& url) {
    urls.append(url);
}

}  // namespace testing_support
