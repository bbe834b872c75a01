// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "os/Paths.h"

// Windows reads either separator, and its roots are drive letters in either case and network
// shares.
TEST(Paths, AreWrittenWithBackslashesAndReadWithEitherSeparator) {
    EXPECT_EQ(os::JoinPath("C:/films/", "a.mpg"), "C:/films/a.mpg");

    struct Case {
        std::string root, path;
        std::vector<std::string> folders;
    };
    for (const Case& c :
         {Case{"C:\\", "C:\\a\\b c\\d", {"a", "b c", "d"}}, Case{"C:\\", "C:\\a/b\\", {"a", "b"}},
          Case{"D:\\", "D:\\клип\\映画", {"клип", "映画"}}, Case{"C:\\", "c:\\Films", {"Films"}},
          Case{"C:\\", "D:\\a", {}},
          Case{"\\\\server\\share\\", "\\\\server\\share\\a\\b", {"a", "b"}},
          Case{"\\\\server\\share\\", "\\\\server\\shares\\a", {}}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(os::FoldersBelow(c.root, c.path), c.folders);
    }

    // Letter case does not tell names apart, in any script; the separators and a final one do not
    // either.
    EXPECT_TRUE(os::SamePath("C:\\Films\\Клип", "c:\\films\\клип"));
    EXPECT_TRUE(os::SamePath("C:\\Films\\", "C:/Films"));
    EXPECT_TRUE(os::SamePath("C:\\", "c:\\"));
    EXPECT_FALSE(os::SamePath("C:\\", "C:"));

    EXPECT_EQ(os::FileNameOf("films/a.mpg"), "a.mpg");
    EXPECT_EQ(os::FileNameOf("C:a.mpg"), "a.mpg");
}
