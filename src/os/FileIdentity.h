// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace os {

/// What tells an existing file from every other: its volume, and its number on that volume.
struct FileIdentity {
    std::uint64_t volume;
    std::uint64_t index;

    bool operator==(const FileIdentity&) const = default;
};

/// The identity of the existing file `name` leads to, through links; none where it leads to no
/// file, and none for a device of Windows's own names (NUL, COM1).
std::optional<FileIdentity> IdentityOf(const std::string& name);

}  // namespace os
