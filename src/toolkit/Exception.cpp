// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Exception.h"

#include <QCoreApplication>

#include "os/ErrorCodes.h"
#include "os/LastError.h"
#include "toolkit/ByteText.h"
#include "toolkit/MessageText.h"

namespace toolkit {

namespace {

// The context here must be the one the QT_TRANSLATE_NOOP marks below name, or the lookup misses
// and the English text comes back.
std::string Translated(const char* text) {
    return BytesFromText(QCoreApplication::translate("toolkit::EInOutError", text));
}

}  // namespace

// The message is made once, in the language loaded at that moment.
EInOutError::EInOutError(int errorCode)
    : Exception(InOutErrorMessage(errorCode)), errorCode_(errorCode) {}

std::string InOutErrorMessage(int errorCode) {
    switch (errorCode) {
        case 2:
            return Translated(QT_TRANSLATE_NOOP("toolkit::EInOutError", "File not found"));
        case 3:
            return Translated(QT_TRANSLATE_NOOP("toolkit::EInOutError", "Invalid filename"));
        case 4:
            return Translated(QT_TRANSLATE_NOOP("toolkit::EInOutError", "Too many open files"));
        case 5:
            return Translated(QT_TRANSLATE_NOOP("toolkit::EInOutError", "File access denied"));
        // Code 32, for one, gives "I/O error 32"; 0 is not singled out and gives "I/O error 0".
        default:
            //: %1 is the system's error code, in decimal.
            return FilledIn(QCoreApplication::translate("toolkit::EInOutError", "I/O error %1"),
                            {std::to_string(errorCode)});
    }
}

EInOutError LastInOutError() {
    // Call this straight after the failure: another system call in between may replace the error
    // read here. The error is returned, not thrown.
    return EInOutError(os::InOutErrorCode(os::GetLastError()));
}

}  // namespace toolkit
