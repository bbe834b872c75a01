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

}  // namespace os
