// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ShellExecute.h"

#include <QByteArray>
#include <QDesktopServices>

#include "os/FileApi.h"
#include "os/posix/FileUrl.h"

namespace os {

QUrl FileUrlForPath(const std::string& path) {
    const std::string absolute = GetFullPathNameA(path);
    if (absolute.empty()) {
        return {};
    }
    // Percent-encoding every byte outside the unreserved set keeps names that are not valid
    // UTF-8, and makes characters such as "?" and "#" part of the path rather than of the URL.
    const QByteArray encoded =
        QByteArray::fromStdString(absolute).toPercentEncoding(QByteArrayLiteral("/"));
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + encoded, QUrl::StrictMode);
}

int ShellExecuteA(void* /*ownerWindow*/, const char* /*operation*/, const char* file,
                  const char* /*parameters*/, const char* /*directory*/, int /*showCommand*/) {
    constexpr int accepted = 33;
    constexpr int pathNotFound = 3;
    constexpr int noAssociation = 31;
    if (file == nullptr || *file == '\0') {
        return noAssociation;
    }
    const QUrl url = FileUrlForPath(file);
    if (url.isEmpty()) {
        return pathNotFound;
    }
    return QDesktopServices::openUrl(url) ? accepted : noAssociation;
}

}  // namespace os
