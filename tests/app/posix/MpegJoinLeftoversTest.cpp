// What a join takes for a temporary file that an ended join left behind, on a file system without
// unnamed files: only a file of that form in every respect, never a link or a folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ProgramIdentity.h"
#include "support/app/JoinWithoutUnnamedFiles.h"

TEST_P(JoinWithoutUnnamedFiles, LeavesEverythingElseAloneWhateverItsName) {
    const std::string hidden = "." QUILLECT_TEMPORARY_PREFIX;
    restartHereWith({{"a.mpg", "A"},
                     {"own.mpg", "the user's"},
                     {hidden + "notes", "not a temporary file"},
                     {hidden + "9dyhs08ehc.part", "not a temporary file"},
                     {hidden + "9DYHS08EHC", "not a temporary file"},
                     {QUILLECT_TEMPORARY_PREFIX "9dyhs08ehc", "a visible file"}});
    const std::string link = hidden + "aaaaaaaaaa";
    // FAT and exFAT have no links.
    const bool linked = ::symlink("own.mpg", link.c_str()) == 0;
    ASSERT_TRUE(linked || errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) << errno;
    ASSERT_EQ(::mkdir((hidden + "bbbbbbbbbb").c_str(), 0755), 0);
    expectAJoinToAddOnlyItsOutput();
    EXPECT_EQ(std::filesystem::is_symlink(here().at(link)), linked);
    EXPECT_EQ(here().readFile("own.mpg"), "the user's");
}
