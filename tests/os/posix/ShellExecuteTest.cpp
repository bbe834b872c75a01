// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ShellExecute.h"

#include <gtest/gtest.h>

#include "os/posix/FileUrl.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::TemporaryFolder;

// Names that must reach the desktop as files of the current folder, whatever they look like.
TEST(ShellExecute, EveryNameBecomesAFileUrlOfItsAbsolutePath) {
    TemporaryFolder folder;
    const QByteArray base = QByteArray::fromStdString(folder.path());
    struct Case {
        std::string name;
        QByteArray path;  // as the desktop receives it, percent-decoded to bytes
    };
    // In "a?b#c%20.mpg" the '?', '#' and '%' must all be escaped: a bare '%20' would decode to a
    // space and name another file.
    for (const Case& c : {
             Case{"a.mpg", base + "/a.mpg"},
             Case{"-n.mpg", base + "/-n.mpg"},
             Case{"--help", base + "/--help"},
             Case{"http://example.com/x.mpg", base + "/http://example.com/x.mpg"},
             Case{"a?b#c%20.mpg", base + "/a?b#c%20.mpg"},
             Case{"caf\xe9\xff.mpg", base + "/caf\xe9\xff.mpg"},
             Case{"sub dir/x y.mpg", base + "/sub dir/x y.mpg"},
             Case{"/abs/x.mpg", "/abs/x.mpg"},
         }) {
        SCOPED_TRACE(c.name);
        const QUrl url = FileUrlForPath(c.name);
        EXPECT_TRUE(url.isValid());
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.scheme(), QStringLiteral("file"));
        EXPECT_TRUE(url.host().isEmpty());
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and decoding to bytes
        // keeps \xe9\xff comparable though it is not valid UTF-8.
        EXPECT_EQ(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()), c.path);
    }
}
