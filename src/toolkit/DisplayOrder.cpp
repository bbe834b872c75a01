// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/DisplayOrder.h"

// Comparing display texts with QString::compare folds the case of every character of both texts
// at every comparison, which for a folder of 100,000 names was most of the time it took to list
// it. Here each name's folded form is made once, as a key whose bytes compare as the folded
// texts do, and the sort compares keys by their bytes.
//
// QString::compare(a, b, Qt::CaseInsensitive) compares the texts' UTF-16 units one by one, each
// folded by QChar::toCaseFolded: a high surrogate stands for itself, and the low surrogate after
// it for the folded code point of the pair. The key is that sequence of values, each written as
// UTF-8 writes a code point (surrogates' values in three bytes, as UTF-8 would): UTF-8 keeps the
// order of the values, and no value is a prefix of another's, so keys compare byte by byte in
// the texts' order, a key that is the start of another before it. A name of printable ASCII
// alone shows as itself and folds to its bytes with capitals made small: it is its own key, its
// capitals made small as it is compared, eight bytes at a time. The keys made for other names
// are let go of once sorted, before the list is filled, when the most is held.

#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "os/Utf8.h"
#include "toolkit/AsciiCase.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

std::string FoldedKey(std::string_view name) {
    const QString text = DisplayText(name);
    std::string key;
    key.reserve(name.size());
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char32_t value = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last)) {
            value = QChar::surrogateToUcs4(last, unit);
        }
        last = unit;
        os::AppendUtf8(key, QChar::toCaseFolded(value));
    }
    return key;
}

// A key's bytes, with its ASCII capitals still to be made small where `folds`: a name of
// printable ASCII is its own key so, and no copy of it is made.
struct KeyView {
    std::string_view bytes;
    bool folds;
};

// Eight bytes of a key from `at` on, most significant first and zeros after its end, so that
// words compare as the bytes do; zero is no byte of any key.
std::uint64_t WordOf(const KeyView& key, std::size_t at) {
    std::uint64_t word = 0;
    if (at + 8 <= key.bytes.size()) {
        std::memcpy(&word, key.bytes.data() + at, 8);
        word = __builtin_bswap64(word);
    } else {
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t byte = at + i;
            word = (word << 8) |
                   (byte < key.bytes.size() ? static_cast<unsigned char>(key.bytes[byte]) : 0U);
        }
    }
    if (key.folds) {
        // In each byte, below 0x80 all: the top bit from 'A' on, and from the byte after 'Z' on.
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t tops = 0x8080808080808080;
        const std::uint64_t fromA = ((word | tops) - 'A' * ones) & tops;
        const std::uint64_t afterZ = ((word | tops) - ('Z' + 1) * ones) & tops;
        word |= (fromA & ~afterZ) >> 2;  // 0x20, which makes a capital small
    }
    return word;
}

// How many bytes two keys begin with alike.
std::size_t SharedBytes(const KeyView& a, const KeyView& b, std::size_t most) {
    for (std::size_t at = 0; at < most; at += 8) {
        if (const std::uint64_t differ = WordOf(a, at) ^ WordOf(b, at)) {
            return std::min(most, at + static_cast<std::size_t>(__builtin_clzll(differ) / 8));
        }
    }
    return most;
}

// A name as it is sorted: where it is and where its key is, and eight bytes of the key, which
// tell most names apart without looking at the key: those after the bytes every key begins
// with, as many names of one folder do ("IMG_", the title of a series).
struct Entry {
    std::uint64_t head;
    std::uint32_t position;  // in the names
    std::uint32_t key;       // in the keys made, or NameIsItsKey
};

constexpr std::uint32_t NameIsItsKey = UINT32_MAX;

class Keys {
  public:
    Keys(const NameList& names, const std::vector<std::uint32_t>& positions) : names_(names) {
        entries_.reserve(positions.size());
        for (const std::uint32_t position : positions) {
            const std::string_view name = names_[position];
            std::uint32_t key = NameIsItsKey;
            if (!IsPrintableAscii(name)) {
                key = static_cast<std::uint32_t>(made_.Count());
                made_.Add(FoldedKey(name));
            }
            entries_.push_back({0, position, key});
        }
        if (!entries_.empty()) {
            FindSharedBytes();
        }
        for (Entry& entry : entries_) {
            entry.head = WordOf(KeyOf(entry), shared_);
        }
    }

    std::vector<Entry>& Entries() { return entries_; }

    bool Before(const Entry& a, const Entry& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        // Equal heads: both keys are alike and end within them, or both reach past them.
        const KeyView keyA = KeyOf(a);
        const KeyView keyB = KeyOf(b);
        const std::size_t common = std::min(keyA.bytes.size(), keyB.bytes.size());
        for (std::size_t at = shared_ + 8; at < common; at += 8) {
            const std::uint64_t wordA = WordOf(keyA, at);
            const std::uint64_t wordB = WordOf(keyB, at);
            if (wordA != wordB) {
                return wordA < wordB;
            }
        }
        if (keyA.bytes.size() != keyB.bytes.size()) {
            return keyA.bytes.size() < keyB.bytes.size();
        }
        return names_[a.position] < names_[b.position];
    }

  private:
    // Keys whose bytes are those of a key found to begin as the first does begin so too: they are
    // told by a plain comparison of bytes, which is quicker than folding; a few such keys are
    // kept, one for each way of writing the letters of what they begin with.
    void FindSharedBytes() {
        const KeyView first = KeyOf(entries_[0]);
        shared_ = first.bytes.size();
        std::vector<std::string_view> alike{first.bytes};
        for (const Entry& entry : entries_) {
            const KeyView key = KeyOf(entry);
            const std::size_t most = std::min(shared_, key.bytes.size());
            const bool known = key.folds == first.folds &&
                               std::any_of(alike.begin(), alike.end(), [&](std::string_view bytes) {
                                   return bytes.size() >= most &&
                                          std::memcmp(bytes.data(), key.bytes.data(), most) == 0;
                               });
            if (known) {
                shared_ = most;
                continue;
            }
            shared_ = SharedBytes(first, key, most);
            if (alike.size() < 4 && key.folds == first.folds) {
                alike.push_back(key.bytes);
            }
        }
    }

    KeyView KeyOf(const Entry& entry) const {
        if (entry.key == NameIsItsKey) {
            return {names_[entry.position], true};
        }
        return {made_[entry.key], false};
    }

    const NameList& names_;
    NameList made_;  // the keys of names that are not their own
    std::vector<Entry> entries_;
    std::size_t shared_ = 0;  // how many bytes every key begins with alike
};

}  // namespace

void SortForDisplay(const NameList& names, std::vector<std::uint32_t>& positions) {
    Keys keys(names, positions);
    std::vector<Entry>& entries = keys.Entries();
    std::sort(entries.begin(), entries.end(),
              [&keys](const Entry& a, const Entry& b) { return keys.Before(a, b); });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        positions[i] = entries[i].position;
    }
}

}  // namespace toolkit
