// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "os/posix/PathAt.h"
#include "os/posix/PathRuns.h"

namespace os {

namespace {

// What the link `path` holds; empty where it cannot be read.
std::string LinkText(const std::string& path) {
    const PathAt at(path);
    std::string text(256, '\0');
    while (at.Error() == 0) {
        const ssize_t length = ::readlinkat(at.Folder(), at.Name(), text.data(), text.size());
        if (length <= 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
    return {};
}

// The links from `path` on followed one by one, as realpath cannot where a path is longer than
// one call takes; the path itself where they lead nowhere, or go round.
std::string FollowLinks(const std::string& path) {
    std::string followed = path;
    for (int links = 0; links < 40; ++links) {  // as many as the system follows
        struct stat found{};
        if (!StatAt(followed, found, false)) {
            return path;
        }
        if (!S_ISLNK(found.st_mode)) {
            return followed;
        }
        const std::string text = LinkText(followed);
        if (text.empty()) {
            return path;
        }
        followed = text.starts_with('/') ? text : FolderOf(followed) + "/" + text;
    }
    return path;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolveLink(const std::string& path) {
    struct stat link{};
    if (!StatAt(path, link, false) || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* resolved = FitsOneCall(path.size()) ? ::realpath(path.c_str(), nullptr) : nullptr;
    if (resolved == nullptr) {
        return FollowLinks(path);
    }
    std::string result = resolved;
    std::free(resolved);
    return result;
}

}  // namespace os
