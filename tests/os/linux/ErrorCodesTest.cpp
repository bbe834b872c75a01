// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ErrorCodes.h"

#include <gtest/gtest.h>

#include <cerrno>

// Every code of each meaning, the failures that no test brings about included, and Linux's own
// for a drive without its medium.
TEST(InOutErrorCode, MapsTheSystemsErrorsByMeaning) {
    struct Case {
        int errnoValue, code;
    };
    for (const Case& c :
         {Case{ENOENT, 2}, Case{ENOTDIR, 3}, Case{ENAMETOOLONG, 3}, Case{ELOOP, 3}, Case{EMFILE, 4},
          Case{ENFILE, 4}, Case{EACCES, 5}, Case{EPERM, 5}, Case{EIO, 21}, Case{ENXIO, 21},
          Case{ENODEV, 21}, Case{ENOMEDIUM, 21}, Case{ESTALE, 21}, Case{ENOTCONN, 21},
          Case{EHOSTDOWN, 21}, Case{EROFS, EROFS}}) {
        EXPECT_EQ(os::InOutErrorCode(c.errnoValue), c.code) << c.errnoValue;
    }
}
