// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"

namespace {

// Fetches the system's message for a code, line break included, as the yardstick for
// os::SystemErrorText.
std::wstring SystemText(DWORD code) {
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast and the
    // LocalFree. Inserts are ignored because some messages hold placeholders such as %1, for which
    // no arguments are passed.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring result(text, length);
    ::LocalFree(text);
    return result;
}

}  // namespace

// The reason in an error box is the system's own text, in one line that the box's sentence can
// end with.
TEST(Errors, TheSystemsTextsForItsCodesWithoutTheirLineBreak) {
    for (const DWORD code :
         {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_NOT_READY,
          ERROR_SHARING_VIOLATION, ERROR_DISK_FULL, ERROR_WRONG_DISK}) {
        SCOPED_TRACE(code);
        std::wstring expected = SystemText(code);
        ASSERT_TRUE(expected.ends_with(L"\r\n"));
        // Drops the two characters \r\n that the assertion above has just confirmed.
        expected.resize(expected.size() - 2);
        const std::string text = os::SystemErrorText(static_cast<int>(code));
        EXPECT_EQ(text, win32_testing::Utf8(expected));
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_NE(os::SystemErrorText(ERROR_SHARING_VIOLATION),
              os::SystemErrorText(ERROR_ACCESS_DENIED));
    // For a code without a system text the number is shown in decimal: 0x2FFFFFFF is 805306367.
    EXPECT_EQ(os::SystemErrorText(0x2FFFFFFF), "Unknown error 805306367");
}

// Each code has to come back as the same number, with no translation.
TEST(Errors, TheBrowsersCodesAreTheSystemsOwn) {
    for (const int code : {2, 3, 4, 5, 21, 32, 267, 1117}) {
        EXPECT_EQ(os::InOutErrorCode(code), code);
    }
}
