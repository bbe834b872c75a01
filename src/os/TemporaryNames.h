// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How replacement files name the temporary files they write into where a name is needed: the
// prefix they are given, then a random suffix of ten lower-case letters and digits. Only a name
// of exactly this form is ever taken for a temporary file that its writer left behind.

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace os {

inline constexpr std::string_view TemporarySuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t TemporarySuffixLength = 10;

/// A fresh random suffix: two writers pick the same one about once in 3.6e15.
inline std::string RandomTemporarySuffix() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, TemporarySuffixLetters.size() - 1);
    std::string suffix(TemporarySuffixLength, ' ');
    for (char& c : suffix) {
        c = TemporarySuffixLetters[pick(device)];
    }
    return suffix;
}

/// True when `name` is `prefix` followed by a suffix of the form RandomTemporarySuffix gives.
inline bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + TemporarySuffixLength || !name.starts_with(prefix)) {
        return false;
    }
    return name.substr(prefix.size()).find_first_not_of(TemporarySuffixLetters) ==
           std::string_view::npos;
}

/// What one try of a name came to.
enum class NameTry { Made, Taken, Failed };

/// Tries `make` on names of the temporary files' form, `namePrefix` and a fresh suffix each time,
/// until it has made what it makes under one (Made) or has failed otherwise than on a name that
/// was taken (Failed). True when it made it; after 100 names taken, false. `Name` is a string of
/// the characters the system's calls take names in.
template <typename Name, typename Make>
bool TryFreshNames(const Name& namePrefix, const Make& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = RandomTemporarySuffix();
        const NameTry tried = make(namePrefix + Name(suffix.begin(), suffix.end()));
        if (tried != NameTry::Taken) {
            return tried == NameTry::Made;
        }
    }
    return false;
}

}  // namespace os
