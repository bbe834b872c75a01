// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "support/SystemNames.h"

using Names = std::vector<std::string>;

namespace {

// Every case is written in the system's own paths: its root, then names, its separator between.
const std::string root = std::filesystem::temp_directory_path().root_path().string();
const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));

// The separator is left out while the path is still the bare root, which already ends in one: with
// the root "/", {"media", "usb"} grows from "/media" to "/media/usb" and never starts with "//".
std::string rooted(std::initializer_list<std::string> names) {
    std::string path = root;
    for (const std::string& name : names) {
        path += (path == root ? "" : separator) + name;
    }
    return path;
}

TEST(Paths, JoinPutsOneSeparatorBetween) {
    EXPECT_EQ(os::JoinPath(root, "a"), rooted({"a"}));
    EXPECT_EQ(os::JoinPath(rooted({"media", "usb"}), "a b"), rooted({"media", "usb", "a b"}));
    // A folder that already ends in a separator gets no second one.
    EXPECT_EQ(os::JoinPath(rooted({"media", "usb"}) + separator, "a"),
              rooted({"media", "usb", "a"}));
}

TEST(Paths, FoldersBelowADriveRoot) {
    const std::string usb = rooted({"media", "usb"});
    struct Case {
        std::string root;
        std::string path;
        Names folders;
    };
    // A path equal to the root has no folders below it, and a doubled separator yields no empty
    // name. The last row needs whole names to be compared: "usbkey" begins with "usb" but does not
    // lie below it.
    for (const Case& c : {
             Case{root, root, {}},
             Case{root, rooted({"home", "me"}), {"home", "me"}},
             Case{usb, usb, {}},
             Case{usb, rooted({"media", "usb", "clips", "2024"}), {"clips", "2024"}},
             Case{usb, usb + separator + separator + "a", {"a"}},
             Case{usb, rooted({"elsewhere", "a"}), {}},
             Case{usb, rooted({"media", "usbkey", "a"}), {}},
         }) {
        EXPECT_EQ(os::FoldersBelow(c.root, c.path), c.folders) << c.root << " " << c.path;
    }
}

TEST(Paths, FileNameIsTheLastName) {
    EXPECT_EQ(os::FileNameOf(rooted({"usr", "bin", "quillect"})), "quillect");
    EXPECT_EQ(os::FileNameOf("quillect.bin"), "quillect.bin");
    // After a closing separator the last name is empty, not "a".
    EXPECT_EQ(os::FileNameOf(rooted({"a"}) + separator), "");
}

TEST(Paths, SameFolderAsTheSystemComparesNames) {
    EXPECT_TRUE(os::SamePath(rooted({"Films", "a"}), rooted({"Films", "a"})));
    EXPECT_FALSE(os::SamePath(rooted({"Films"}), rooted({"Film"})));
    EXPECT_FALSE(os::SamePath(rooted({"Films", "a"}), rooted({"Films", "b"})));
    // The expected answer depends on the system: false where letter case tells names apart, true
    // elsewhere.
    EXPECT_EQ(os::SamePath(rooted({"Films"}), rooted({"films"})),
              !testing_support::letterCaseTellsNamesApart());
}

}  // namespace
