/*
 * Checks how one reading of the current folder is handed on: ListCurrentDirectoryAndKeep reads and
 * keeps a listing, and TakeCurrentDirectoryListing gives it out once, or reads again if the folder
 * has changed or another one is current. TemporaryFolder makes its folder the current one, which
 * is why the relative names below work.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "os/SharedListing.h"
#include "support/TemporaryFolder.h"

using os::DirectoryEntry;
using testing_support::TemporaryFolder;

namespace {

// A folder is listed in no particular order, so the names are sorted before they are compared.
std::vector<std::string> Names(std::vector<DirectoryEntry> entries) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries) {
        names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The result refers into entries, which must outlive it. A missing name gives a static empty
// entry, so no caller is left with a dangling reference.
const DirectoryEntry& Find(const std::vector<DirectoryEntry>& entries, const std::string& name) {
    static const DirectoryEntry none;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const DirectoryEntry& e) { return e.name == name; });
    return found == entries.end() ? none : *found;
}

/// Puts the folder's modification time far back, so that any later change of it shows.
void AgeFolder(const std::string& path) {
    // Access time, then modification time: 1000000000 seconds after the start of 1970 falls in
    // September 2001.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
}

// The kept listing goes to the next reader of the same folder without a second reading: a
// change that leaves the folder itself untouched (where a link leads) shows only afterwards.
TEST(SharedListing, TheNextReaderOfTheSameFolderTakesTheKeptListingOnce) {
    TemporaryFolder folder;
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/target", "");
    folder.writeFile("clip.mpg", "");
    ASSERT_EQ(::symlink("elsewhere/target", "link"), 0);
    const std::vector<DirectoryEntry>& kept = os::ListCurrentDirectoryAndKeep();
    EXPECT_EQ(Names(kept), (std::vector<std::string>{"clip.mpg", "elsewhere", "link"}));
    EXPECT_TRUE(Find(kept, "link").isRegularFile);

    // This changes the modification time of "elsewhere", not that of the listed folder. The link
    // now leads to a folder, so an entry that still calls it a regular file can only come from the
    // kept listing.
    std::filesystem::remove("elsewhere/target");
    std::filesystem::create_directory("elsewhere/target");
    const std::vector<DirectoryEntry> taken = os::TakeCurrentDirectoryListing();
    EXPECT_EQ(Names(taken), (std::vector<std::string>{"clip.mpg", "elsewhere", "link"}));
    EXPECT_TRUE(Find(taken, "link").isRegularFile);

    // The kept listing was used up by the call before, so this one reads the folder.
    const std::vector<DirectoryEntry> read = os::TakeCurrentDirectoryListing();
    EXPECT_TRUE(Find(read, "link").isDirectory);
}

TEST(SharedListing, AFolderChangedSinceItWasKeptIsReadAgain) {
    TemporaryFolder folder;
    folder.writeFile("first.mpg", "");
    // Without this, both writes could fall within one tick of the file system's clock, and the
    // change would not show.
    AgeFolder(".");
    os::ListCurrentDirectoryAndKeep();
    folder.writeFile("second.mpg", "");
    EXPECT_EQ(Names(os::TakeCurrentDirectoryListing()),
              (std::vector<std::string>{"first.mpg", "second.mpg"}));
}

TEST(SharedListing, AnotherFolderIsReadForItself) {
    TemporaryFolder folder;
    folder.makeFolder("other");
    folder.writeFile("other/inner.mpg", "");
    folder.writeFile("outer.mpg", "");
    os::ListCurrentDirectoryAndKeep();
    ASSERT_EQ(::chdir("other"), 0);
    EXPECT_EQ(Names(os::TakeCurrentDirectoryListing()), (std::vector<std::string>{"inner.mpg"}));
}

TEST(SharedListing, AFolderThatCannotBeReadListsNothing) {
    TemporaryFolder folder;
    folder.makeFolder("gone");
    ASSERT_EQ(::chdir("gone"), 0);
    // The process still stands in the removed folder, hence the full path.
    std::filesystem::remove(folder.path() + "/gone");
    EXPECT_TRUE(os::ListCurrentDirectoryAndKeep().empty());
    EXPECT_TRUE(os::TakeCurrentDirectoryListing().empty());
}

}  // namespace
