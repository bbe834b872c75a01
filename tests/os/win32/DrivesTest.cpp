// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "OsLayer.h"
#include "TestFolder.h"
#include "os/win32/DriveQueries.h"

using os::Drive;
using os::win32::DriveQueriesInForce;
using os::win32::ScopedDriveQueries;
using win32_testing::TestFolder;

namespace {

// A machine with drives of every kind, as the system's queries would describe it.
struct FakeDrive {
    // One of the system's DRIVE_ constants; the faked type query hands it back as it stands.
    unsigned kind;
    std::wstring label;  // for a volume that can be read
    DWORD volumeError;   // why it cannot, or 0
    // Left empty, it makes the faked network name query fail.
    std::wstring networkName;
};

// The faked queries capture nothing and work on these four globals, so a test can change a drive
// after installing the fakes and read afterwards which letters were asked about.
std::map<wchar_t, FakeDrive> fakeDrives;
std::set<wchar_t> askedForLabel;
std::set<wchar_t> askedForNetworkName;
bool everAskedLoudly = false;

// Called first by each faked query that concerns a single drive. One call made without
// SEM_FAILCRITICALERRORS in the thread's error mode sets the flag, and it stays set until the next
// UseFakeDrives.
void NoteErrorMode() {
    everAskedLoudly |= (::GetThreadErrorMode() & SEM_FAILCRITICALERRORS) == 0;
}

// Replaces the four queries and clears what earlier tests recorded. The replacements go into
// whatever is in force, so each test declares its ScopedDriveQueries before calling this.
void UseFakeDrives(std::map<wchar_t, FakeDrive> drives) {
    fakeDrives = std::move(drives);
    askedForLabel.clear();
    askedForNetworkName.clear();
    everAskedLoudly = false;
    DriveQueriesInForce().logicalDrives = [] {
        unsigned long inUse = 0;
        for (const auto& [letter, drive] : fakeDrives) {
            // Bit 0 stands for A, as in the system's own drive mask: a map with only A and C gives
            // 1 + 4 = 5.
            inUse |= 1ul << (letter - L'A');
        }
        return inUse;
    };
    DriveQueriesInForce().driveType = [](const std::wstring& root) {
        NoteErrorMode();
        // The map is keyed by capital letters and at() throws for a missing key, so a query for
        // "c:\" or for the absent G would throw instead of inventing a drive.
        return fakeDrives.at(root[0]).kind;
    };
    DriveQueriesInForce().volumeLabel = [](const std::wstring& root, std::wstring& label) {
        NoteErrorMode();
        askedForLabel.insert(root[0]);
        const FakeDrive& drive = fakeDrives.at(root[0]);
        // Fails as the system call does, with the reason left in the thread's last error, where
        // the code under test can pick it up.
        if (drive.volumeError != 0) {
            ::SetLastError(drive.volumeError);
            return false;
        }
        label = drive.label;
        return true;
    };
    DriveQueriesInForce().networkName = [](const std::wstring& drive, std::wstring& name) {
        NoteErrorMode();
        askedForNetworkName.insert(drive[0]);
        name = fakeDrives.at(drive[0]).networkName;
        return !name.empty();
    };
}

// D and E are the same kind, without and with a readable medium. A has a label although none may
// be shown for it, so a query that should not happen would show in the list.
const std::map<wchar_t, FakeDrive> everyKind{
    {L'A', {DRIVE_REMOVABLE, L"FLOPPY", 0, {}}},
    {L'C', {DRIVE_FIXED, L"System", 0, {}}},
    {L'D', {DRIVE_CDROM, {}, ERROR_NOT_READY, {}}},
    {L'E', {DRIVE_CDROM, L"DVD_VIDEO", 0, {}}},
    {L'F', {DRIVE_FIXED, {}, 0, {}}},
    {L'M', {DRIVE_RAMDISK, L"Scratch", 0, {}}},
    {L'N', {DRIVE_REMOTE, {}, 0, L"\\\\server\\films"}},
    {L'P', {DRIVE_REMOTE, {}, ERROR_BAD_NETPATH, {}}},
    {L'Q', {DRIVE_NO_ROOT_DIR, {}, 0, {}}},
    {L'U', {DRIVE_UNKNOWN, {}, 0, {}}},
    {L'Z', {DRIVE_REMOVABLE, {}, ERROR_NOT_READY, {}}},
};

}  // namespace

TEST(Drives, EveryKindIsListedInLetterOrderAndNamedAsItsKindIsNamed) {
    ScopedDriveQueries restore;
    UseFakeDrives(everyKind);
    // Q and U are missing on purpose: a drive without a root directory and one of unknown kind are
    // not listed. P stays in the list with an empty name, although its network name query fails.
    const std::vector<Drive> expected{
        {"A:\\", "a:", ""},  // removable: never asked, so that no medium is touched
        {"C:\\", "c:", "System"},
        {"D:\\", "d:", ""},  // no medium: no label
        {"E:\\", "e:", "DVD_VIDEO"},
        {"F:\\", "f:", ""},
        {"M:\\", "m:", "Scratch"},
        {"N:\\", "n:", "\\\\server\\films"},  // the network name, known without the server
        {"P:\\", "p:", ""},
        {"Z:\\", "z:", ""},
    };
    EXPECT_EQ(os::ListDrives(), expected);
    // A and Z are absent as removable drives, N and P because they are asked for a network name
    // instead.
    EXPECT_EQ(askedForLabel, (std::set<wchar_t>{L'C', L'D', L'E', L'F', L'M'}));
    EXPECT_EQ(askedForNetworkName, (std::set<wchar_t>{L'N', L'P'}));
    EXPECT_FALSE(everAskedLoudly) << "a drive without its medium could ask the user for a disk";
}

TEST(Drives, ADriveIsReadyOnlyWhenItsVolumeCanBeRead) {
    ScopedDriveQueries restore;
    UseFakeDrives(everyKind);
    struct Case {
        std::string root;
        bool ready;
        DWORD error;
    };
    // P's volume fails with ERROR_BAD_NETPATH, yet the caller is to see ERROR_NOT_READY, the same
    // answer as for an empty drive, a missing letter or a malformed root.
    for (const Case& c :
         {Case{"C:\\", true, 0}, Case{"c:\\", true, 0}, Case{"D:\\", false, ERROR_NOT_READY},
          Case{"P:\\", false, ERROR_NOT_READY},  // a network drive out of reach
          Case{"G:\\", false, ERROR_NOT_READY},  // no such drive (any more)
          Case{"Z:\\", false, ERROR_NOT_READY}, Case{"nonsense", false, ERROR_NOT_READY}}) {
        SCOPED_TRACE(c.root);
        ::SetLastError(0);
        EXPECT_EQ(os::IsDriveReady(c.root), c.ready);
        if (!c.ready) {
            EXPECT_EQ(os::GetLastError(), static_cast<int>(c.error));
        }
    }
    // Takes effect at once, since the faked label query looks the drive up on each call. Unlike
    // P's error, this one has to reach the caller unchanged.
    fakeDrives[L'N'].volumeError = ERROR_ACCESS_DENIED;
    EXPECT_FALSE(os::IsDriveReady("N:\\"));
    EXPECT_EQ(os::GetLastError(), ERROR_ACCESS_DENIED) << "the user may not read it: says so";
    EXPECT_FALSE(everAskedLoudly);
}

// A letter's drive is shown as the letter in lower case, and a fixed one named by its label.
TEST(Drives, TheSystemsOwnDrivesAreLettersAndAFixedOneIsNamedByItsLabel) {
    TestFolder folder;
    const std::string root = os::DriveOf(folder.path());
    ASSERT_EQ(root.size(), 3u);
    const std::vector<Drive> drives = os::ListDrives();
    for (const Drive& drive : drives) {
        SCOPED_TRACE(drive.root);
        ASSERT_EQ(drive.root.size(), 3u);
        EXPECT_TRUE(drive.root[0] >= 'A' && drive.root[0] <= 'Z');
        EXPECT_EQ(drive.root.substr(1), ":\\");
        // For the root "C:\" this gives 'C' - 'A' + 'a', which is 'c', and so "c:".
        const std::string shownAs{static_cast<char>(drive.root[0] - 'A' + 'a'), ':'};
        EXPECT_EQ(drive.shownAs, shownAs);
    }
    const auto found = std::find_if(drives.begin(), drives.end(),
                                    [&](const Drive& drive) { return drive.root == root; });
    ASSERT_NE(found, drives.end());
    wchar_t label[MAX_PATH + 1] = {};
    // Widening character by character is enough here, because a drive root is plain ASCII.
    const std::wstring wideRoot(root.begin(), root.end());
    ASSERT_TRUE(::GetVolumeInformationW(wideRoot.c_str(), label, MAX_PATH + 1, nullptr, nullptr,
                                        nullptr, nullptr, 0));
    EXPECT_EQ(found->name, win32_testing::Utf8(label)) << "a fixed drive is named by its label";
}

// A network path has no letter; its share is the drive the folder list starts from.
TEST(Drives, TheDriveOfAPathIsItsLettersRootOrItsNetworkShare) {
    struct Case {
        std::string path;
        std::string root;
    };
    for (const Case& c :
         {Case{"C:\\x\\y", "C:\\"}, Case{"c:\\x", "C:\\"}, Case{"D:\\", "D:\\"},
          Case{"\\\\?\\E:\\long\\path", "E:\\"},
          Case{"\\\\server\\share\\x", "\\\\server\\share\\"},
          Case{"\\\\server\\share", "\\\\server\\share\\"},
          Case{"\\\\?\\UNC\\server\\share\\x", "\\\\server\\share\\"}, Case{"\\\\server", ""},
          Case{"\\\\server\\", ""}, Case{"relative\\x", ""}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(os::DriveOf(c.path), c.root);
    }
}
