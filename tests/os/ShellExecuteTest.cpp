// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ShellExecute.h"

#include <gtest/gtest.h>

#include "support/OpenedUrls.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::OpenedUrls;
using testing_support::TemporaryFolder;

// Checks through recorded URLs that a relative document name reaches the desktop as a full local
// file URL, and that an empty name is refused.
TEST(ShellExecute, HandsTheDocumentToTheDesktopOncePerCall) {
    TemporaryFolder folder;
    OpenedUrls opened;
    // As in Win32, a result above 32 means success.
    EXPECT_GT(ShellExecuteA(nullptr, nullptr, "clip.mpg", "", "", SW_SHOW), 32);
    EXPECT_GT(ShellExecuteA(nullptr, nullptr, "clip.mpg", "", "", SW_SHOW), 32);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(folder.at("clip.mpg"))));
    EXPECT_EQ(opened.urls[1], opened.urls[0]);
}

TEST(ShellExecute, ADocumentWithoutANameIsRefusedAndNothingIsOpened) {
    TemporaryFolder folder;
    OpenedUrls opened;
    // Results up to 32 are errors.
    EXPECT_LE(ShellExecuteA(nullptr, nullptr, "", "", "", SW_SHOW), 32);
    EXPECT_TRUE(opened.urls.isEmpty());
}
