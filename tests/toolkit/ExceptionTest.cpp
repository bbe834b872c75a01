#include "toolkit/Exception.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace toolkit;

TEST(InOutError, MessagesAndErrnoMapping) {
    EXPECT_EQ(EInOutError(2).Message(), "File not found");
    EXPECT_EQ(EInOutError(3).Message(), "Invalid filename");
    EXPECT_EQ(EInOutError(4).Message(), "Too many open files");
    EXPECT_EQ(EInOutError(5).Message(), "File access denied");
    EXPECT_EQ(EInOutError(21).Message(), "I/O error 21");
    EXPECT_EQ(EInOutError(113).Message(), "I/O error 113");
    struct Case {
        int errnoValue, code;
    };
    for (const Case& c :
         {Case{ENOENT, 2}, Case{ENOTDIR, 3}, Case{ENAMETOOLONG, 3}, Case{ELOOP, 3}, Case{EMFILE, 4},
          Case{ENFILE, 4}, Case{EACCES, 5}, Case{EPERM, 5}, Case{EIO, 21}, Case{ENXIO, 21},
          Case{ENODEV, 21}, Case{ENOMEDIUM, 21}, Case{ESTALE, 21}, Case{ENOTCONN, 21},
          Case{EHOSTDOWN, 21}, Case{EROFS, EROFS}}) {
        EXPECT_EQ(InOutErrorCodeFromErrno(c.errnoValue), c.code) << c.errnoValue;
    }
}
