// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/LastError.h"

#include <locale.h>

#include <cstring>

namespace os {

namespace {

thread_local int lastError = 0;

}  // namespace

int GetLastError() {
    return lastError;
}

void SetLastError(int code) {
    lastError = code;
}

std::string SystemErrorText(int code) {
    char text[256];
    // GNU strerror_r returns the text, which may lie outside the buffer.
    return ::strerror_r(code, text, sizeof text);
}

std::string UntranslatedSystemErrorText(int code) {
    // The C locale's texts are the C library's own, untranslated; made once, never freed.
    static const locale_t untranslated = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (untranslated == nullptr) {
        return SystemErrorText(code);
    }
    return ::strerror_l(code, untranslated);
}

}  // namespace os
