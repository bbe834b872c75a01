// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The os layer's error channel: every operation of the layer that fails sets this thread's last
// error to the system's code for why, errno on POSIX and the system's error code on Windows, and
// reports the failure by its result alone.

#include <string>

namespace os {

/// The code of this thread's last failure in the layer.
int GetLastError();
void SetLastError(int code);

/// The system's text for an error code, as the system words it, without a line break: in the
/// language of the user's locale, where the system has its texts in that language.
std::string SystemErrorText(int code);

/// The same text as the system words it before translation (English), whatever the locale: for
/// a message whose own words are untranslated, so that it reads in one language.
std::string UntranslatedSystemErrorText(int code);

}  // namespace os
