// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ErrorCodes.h"

#include <gtest/gtest.h>

#include <string>

#include "os/LastError.h"
#include "support/SystemReasons.h"

using testing_support::codeFor;
using testing_support::reasonFor;
using testing_support::SystemFailure;

namespace {

constexpr SystemFailure everyFailure[] = {
    SystemFailure::FileNotFound,  SystemFailure::FolderNotFound, SystemFailure::FileExists,
    SystemFailure::NameTaken,     SystemFailure::IsAFolder,      SystemFailure::NotAFolder,
    SystemFailure::IsADevice,     SystemFailure::InUse,          SystemFailure::InvalidHandle,
    SystemFailure::NotForWriting, SystemFailure::NotReady,       SystemFailure::DiskFull,
    SystemFailure::NetworkGone};

}  // namespace

TEST(InOutErrorCode, TheBrowsersCodesForWhatEverySystemReports) {
    struct Case {
        SystemFailure failure;
        int code;
    };
    for (const Case& c :
         {Case{SystemFailure::FileNotFound, 2}, Case{SystemFailure::NotReady, 21}}) {
        EXPECT_EQ(os::InOutErrorCode(codeFor(c.failure)), c.code) << codeFor(c.failure);
    }
    // Another system's code is given back as it is.
    EXPECT_EQ(os::InOutErrorCode(codeFor(SystemFailure::FileExists)),
              codeFor(SystemFailure::FileExists));
}

// The reason in an error box is the system's own text, in one line that the box's sentence can
// end with.
TEST(Errors, TheSystemsTextForEveryFailureIsOneLine) {
    for (const SystemFailure failure : everyFailure) {
        const std::string text = os::SystemErrorText(codeFor(failure));
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_TRUE(reasonFor(failure).starts_with(text)) << reasonFor(failure);
    }
}
