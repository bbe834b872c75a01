// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/AbandonedFiles.h"

#include <utility>

#include "os/TemporaryNames.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

namespace {

// What a temporary file looks like: hidden, neither a folder nor a link.
bool MayBeOurs(DWORD attributes) {
    // Hidden alone (0x2) passes; a hidden folder (0x12) fails, since its 0x10 bit meets the second
    // mask.
    return (attributes & FILE_ATTRIBUTE_HIDDEN) != 0 &&
           (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

}  // namespace

AbandonedFilesIn::AbandonedFilesIn(const std::wstring& folder, std::wstring wideNamePrefix,
                                   std::string namePrefix)
    : folder_(SystemPathOfFull(folder)),
      wideNamePrefix_(std::move(wideNamePrefix)),
      namePrefix_(std::move(namePrefix)) {}

// Lists by name alone and gives an empty list where the search cannot start. Attributes are
// recorded for MayBeAbandoned to judge, so nothing is opened here.
std::vector<AbandonedFilesIn::Candidate> AbandonedFilesIn::Candidates() const {
    std::vector<Candidate> candidates;
    QuietDriveErrors quiet;
    const std::wstring pattern = folder_ + wideNamePrefix_ + L"*";
    WIN32_FIND_DATAW found;
    UniqueSearch search(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0));
    if (!search.Valid()) {
        return candidates;
    }
    // The first match is already in `found` when the search opens, so it is handled before the
    // next is asked for.
    do {
        if (IsTemporaryName(Utf8FromWide(found.cFileName), namePrefix_)) {
            candidates.push_back({folder_ + found.cFileName, found.dwFileAttributes});
        }
    } while (::FindNextFileW(search.Get(), &found));
    return candidates;
}

// A cheap first look at what the search recorded; IsAbandoned asks the same of the opened file,
// which may have changed since.
bool AbandonedFilesIn::MayBeAbandoned(const Candidate& candidate) const {
    return MayBeOurs(candidate.attributes);
}

// Without sharing: held by its writer, it cannot be opened so.
UniqueHandle AbandonedFilesIn::Open(const Candidate& candidate) const {
    // DELETE access is what Remove needs later on this same handle. The reparse flag opens a link
    // itself, not the file it points to.
    QuietDriveErrors quiet;
    return UniqueHandle(::CreateFileW(candidate.path.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr));
}

bool AbandonedFilesIn::IsAbandoned(const UniqueHandle& opened,
                                   const Candidate& /*candidate*/) const {
    // A file with a second hard link is kept: its content is also reachable under another name.
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(opened.Get(), &info) && MayBeOurs(info.dwFileAttributes) &&
           info.nNumberOfLinks == 1;
}

// Deletes through the handle rather than the path, so what goes is the very file that IsAbandoned
// examined. The name disappears once the handle is closed.
void AbandonedFilesIn::Remove(const UniqueHandle& opened, const Candidate& /*candidate*/) const {
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    ::SetFileInformationByHandle(opened.Get(), FileDispositionInfo, &remove, sizeof remove);
}

}  // namespace os::win32
