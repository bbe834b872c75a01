#include "os/Paths.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(Paths, JoinPutsOneSeparatorBetween) {
    EXPECT_EQ(os::JoinPath("/", "a"), "/a");
    EXPECT_EQ(os::JoinPath("/media/usb", "a b"), "/media/usb/a b");
    EXPECT_EQ(os::JoinPath("/media/usb/", "a"), "/media/usb/a");
}

TEST(Paths, FoldersBelowADriveRoot) {
    struct Case {
        const char* root;
        const char* path;
        Names folders;
    };
    for (const Case& c : {
             Case{"/", "/", {}},
             Case{"/", "/home/me", {"home", "me"}},
             Case{"/media/usb", "/media/usb", {}},
             Case{"/media/usb", "/media/usb/clips/2024", {"clips", "2024"}},
             Case{"/media/usb", "/media/usb//a", {"a"}},
             Case{"/media/usb", "/elsewhere/a", {}},
             Case{"/media/usb", "/media/usbkey/a", {}},
         }) {
        EXPECT_EQ(os::FoldersBelow(c.root, c.path), c.folders) << c.root << " " << c.path;
    }
}

TEST(Paths, FileNameIsTheLastName) {
    EXPECT_EQ(os::FileNameOf("/usr/bin/quillect"), "quillect");
    EXPECT_EQ(os::FileNameOf("quillect.bin"), "quillect.bin");
    EXPECT_EQ(os::FileNameOf("/a/"), "");
}
