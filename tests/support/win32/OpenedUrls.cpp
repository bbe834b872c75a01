// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/OpenedUrls.h"

#include "os/win32/ShellOpener.h"

namespace testing_support {

namespace {

// Record has no object of its own to write to, so it finds the living one here; only one
// OpenedUrls may exist at a time.
OpenedUrls* recorder = nullptr;
os::win32::ShellOpener systemOpener = nullptr;

int Record(void*, const std::wstring&, const std::wstring& file, const std::wstring&,
           const std::wstring&, int) {
    recorder->open(QUrl::fromLocalFile(QString::fromStdWString(file)));
    return 33;  // taken, as the shell answers
}

}  // namespace

OpenedUrls::OpenedUrls() {
    // Set before Record comes into force, as Record uses it without a check; the destructor undoes
    // the two in reverse.
    recorder = this;
    systemOpener = os::win32::ShellOpenerInForce();
    os::win32::ShellOpenerInForce() = Record;
}

OpenedUrls::~OpenedUrls() {
    os::win32::ShellOpenerInForce() = systemOpener;
    recorder = nullptr;
}

void OpenedUrls::open(const QUrl& url) {
    urls.append(url);
}

}  // namespace testing_support
