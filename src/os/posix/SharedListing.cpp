#include "os/SharedListing.h"

#include <sys/stat.h>

#include <chrono>

namespace os {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the chain from the folder list to the file list, even in a slow build; short
// enough that a change the folder's times cannot show (two within one clock tick) is never
// hidden for longer than a reading would have taken.
constexpr auto maximumAge = std::chrono::milliseconds(500);

struct KeptListing {
    bool valid = false;
    struct stat folder {};
    Clock::time_point madeAt;
    std::vector<DirectoryEntry> entries;
};

KeptListing& kept() {
    static KeptListing listing;
    return listing;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Unchanged(const struct stat& before, const struct stat& now) {
    return before.st_dev == now.st_dev && before.st_ino == now.st_ino &&
           SameTime(before.st_mtim, now.st_mtim) && SameTime(before.st_ctim, now.st_ctim);
}

}  // namespace

const std::vector<DirectoryEntry>& ListCurrentDirectoryAndKeep() {
    KeptListing& listing = kept();
    // The folder's times are taken first, so that a change while it is read shows as a change.
    listing.valid = ::stat(".", &listing.folder) == 0;
    listing.madeAt = Clock::now();
    ListDirectory(".", listing.entries);
    return listing.entries;
}

std::vector<DirectoryEntry> TakeCurrentDirectoryListing() {
    KeptListing& listing = kept();
    std::vector<DirectoryEntry> entries;
    struct stat now {};
    if (listing.valid && Clock::now() - listing.madeAt < maximumAge && ::stat(".", &now) == 0 &&
        Unchanged(listing.folder, now)) {
        entries = std::move(listing.entries);
    } else {
        ListDirectory(".", entries);
    }
    listing.valid = false;
    listing.entries.clear();
    return entries;
}

}  // namespace os
